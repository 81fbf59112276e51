// Every number a page shows reads back as the very same double: Apply with
// nothing changed, on every text field of every page, leaves a sample
// scene's file byte for byte as it was, and a changed mass changes nothing
// but the mass.
#include "PageDriving.h"

#include "pages/EnvironmentSettingsPage.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SampleScenes()
{
    std::vector<std::string> names;
    for (const QString& name : QDir(ORBIVISTA_SCENES_DIR).entryList({"*.ovs"}, QDir::Files, QDir::Name))
        if (!name.contains("galaxy")) // large enough to be read, not edited, in tests
            names.push_back(name.toStdString());
    return names;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class ExactFieldsTest : public CPagesTest
{
protected:
    void Retype(QLineEdit& edit) { Type(edit, edit.text()); }

    QByteArray Saved()
    {
        const QString path = ScenePath("saved.ovs");
        EXPECT_TRUE(Frame().SaveDocumentFile(path));
        return FileBytes(path);
    }

    void SelectPlanet(QListWidget& list, int row)
    {
        list.scrollToItem(list.item(row));
        ClickRow(list, row);
        ASSERT_EQ(list.currentRow(), row);
    }
};

class SampleFieldsTest : public ExactFieldsTest, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(SampleFieldsTest, ApplyingEveryFieldUnchangedKeepsTheFileByteForByte)
{
    const QString scene = QDir(ORBIVISTA_SCENES_DIR).filePath(QString::fromStdString(GetParam()));
    ASSERT_NO_FATAL_FAILURE(OpenControls(scene));

    CPlanetEditorPage& planets = PlanetsPage();
    ASSERT_NO_FATAL_FAILURE(ShowPage(planets));
    auto& list = Control<QListWidget>(planets, "PlanetList");
    auto& apply = Control<QPushButton>(planets, "ApplyButton");
    // A large scene is sampled: its planets all go through the same fields.
    const int count = list.count();
    const int stride = std::max(1, count / 40);
    for (int row = 0; row < count; row += stride) {
        ASSERT_NO_FATAL_FAILURE(SelectPlanet(list, row));
        for (const char* field : {"NameEdit", "MassEdit", "RadiusEdit", "PositionEdit", "VelocityEdit"})
            ASSERT_NO_FATAL_FAILURE(Retype(Control<QLineEdit>(planets, field)));
        ASSERT_TRUE(apply.isEnabled());
        Click(apply);
        ASSERT_FALSE(apply.isEnabled()) << "planet " << row;
    }

    CSimulationSettingsPage& simulation = SimulationPage();
    ASSERT_NO_FATAL_FAILURE(ShowPage(simulation));
    for (const char* field : {"GEdit", "DistanceExponentEdit", "TimestepEdit"})
        ASSERT_NO_FATAL_FAILURE(Retype(Control<QLineEdit>(simulation, field)));
    Click(Control<QPushButton>(simulation, "ApplyButton"));
    // A move of the speed slider applies the texts again.
    auto& speed = Control<QSlider>(simulation, "SpeedSlider");
    speed.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    speed.triggerAction(QAbstractSlider::SliderSingleStepSub);

    CEnvironmentSettingsPage& environment = *Pages().EnvironmentPage;
    ASSERT_NO_FATAL_FAILURE(ShowPage(environment));
    ASSERT_NO_FATAL_FAILURE(Retype(Control<QLineEdit>(environment, "StarCountEdit")));

    EXPECT_EQ(Saved(), FileBytes(scene));
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleFieldsTest, ::testing::ValuesIn(SampleScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The Earth of the solar system used to move from -51878684696.16,
// -142535514753.70 to -5.2e+010,-1.4e+011 when only its mass changed.
TEST_F(ExactFieldsTest, ChangingTheMassChangesOnlyTheMass)
{
    const QString scene = QDir(ORBIVISTA_SCENES_DIR).filePath("solar-system.ovs");
    ASSERT_NO_FATAL_FAILURE(OpenControls(scene));
    CPlanetEditorPage& page = PlanetsPage();
    auto& list = Control<QListWidget>(page, "PlanetList");
    const std::vector<QString> names = Entries(list);
    const int row = static_cast<int>(std::find(names.begin(), names.end(), "Earth") - names.begin());
    ASSERT_LT(row, list.count());
    ASSERT_NO_FATAL_FAILURE(SelectPlanet(list, row));
    ASSERT_NO_FATAL_FAILURE(Type(Control<QLineEdit>(page, "MassEdit"), "6e24"));
    Click(Control<QPushButton>(page, "ApplyButton"));

    const QList<QByteArray> before = FileBytes(scene).split('\n');
    const QList<QByteArray> after = Saved().split('\n');
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::string> changed;
    for (qsizetype i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            changed.push_back(after[i].toStdString());
    EXPECT_EQ(changed, std::vector<std::string>{"\tMass\t6e+024\r"});
}

} // namespace
