"""Pictures: render() draws what orbivista --render draws."""
import os
import subprocess

import pytest

import orbivista
from conftest import SCENES, run_script

PROGRAM = os.environ.get("ORBIVISTA_PROGRAM", "")
needs_display = pytest.mark.skipif(not os.environ.get("DISPLAY"), reason="no X display")


@needs_display
@pytest.mark.skipif(not PROGRAM, reason="ORBIVISTA_PROGRAM does not name the program")
def test_render_writes_the_frame_of_the_render_command(tmp_path):
    # Each render draws a sky of stars of its own: without them the two pictures
    # must be the same bytes.
    text = (SCENES / "binary-star.ovs").read_bytes()
    assert b"\tStarsDisplay\t1\r\n" in text
    scene_file = tmp_path / "no-stars.ovs"
    scene_file.write_bytes(text.replace(b"\tStarsDisplay\t1\r\n", b"\tStarsDisplay\t0\r\n"))
    subprocess.run([PROGRAM, "--render", scene_file, "--output", tmp_path / "frames", "--frames", "1",
                    "--size", "320x200"],
                   check=True, capture_output=True)
    orbivista.Scene.load(scene_file).render(tmp_path / "script.png", size=(320, 200))
    assert (tmp_path / "script.png").read_bytes() == (tmp_path / "frames" / "frame-000000.png").read_bytes()


@needs_display
@pytest.mark.parametrize("size", [(0, 200), (320, -1), (10**6, 10)])
def test_render_refuses_a_size_it_cannot_draw(size, tmp_path):
    with pytest.raises(ValueError, match="size"):
        orbivista.Scene().render(tmp_path / "x.png", size=size)
    assert not (tmp_path / "x.png").exists()


def test_without_a_display_render_says_so():
    result = run_script("""
import os
os.environ.pop("DISPLAY", None)
import orbivista
try:
    orbivista.Scene().render("never.png")
except RuntimeError as error:
    print(error)
""")
    assert "needs an X display" in result.stdout, result.stderr
