"""The example scripts run against the module as built."""
import pathlib
import subprocess
import sys

import pytest

import orbivista

EXAMPLES = pathlib.Path(__file__).parents[2] / "examples" / "python"


@pytest.mark.parametrize("script", sorted(EXAMPLES.glob("*.py")), ids=lambda p: p.name)
def test_example_runs(script, tmp_path):
    result = subprocess.run([sys.executable, script, tmp_path / "out"], cwd=tmp_path,
                            capture_output=True, text=True, timeout=600)
    assert result.returncode == 0, result.stderr


def test_the_built_system_opens_with_its_planets(tmp_path):
    subprocess.run([sys.executable, EXAMPLES / "build_system.py", tmp_path / "system.ovs"], check=True,
                   capture_output=True)
    scene = orbivista.Scene.load(tmp_path / "system.ovs")
    assert [p.name for p in scene.planets] == ["Sun", "Inner", "Blue", "Ringed"]
