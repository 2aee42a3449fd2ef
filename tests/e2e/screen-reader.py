"""Reads the browser as a screen reader does, through AT-SPI, and drives it like a user.

Run inside a D-Bus session of its own on an X display (screen-reader.sh):
    screen-reader.py AUTORUN DISC
Switches accessibility on as a screen reader does, starts AUTORUN in DISC (the sample disc),
and checks the tree (roles, names, states, actions, reading order), what a screen reader is told
at start-up, after Down, Page Down and a click on a slot, and after the press action of a main
menu entry. Exits non-zero on the first difference.
"""

import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# get_action_name is deprecated for atspi_action_get_name, which the bindings do not offer.
warnings.filterwarnings("ignore", category=DeprecationWarning)

AUTORUN, DISC = sys.argv[1:3]
KEPT_STATES = ("showing", "selected", "focused")
EVENTS = (
    "focus:",
    "object:state-changed:focused",
    "object:state-changed:selected",
    "object:selection-changed",
    "window:activate",
)

# The window of the sample disc at start-up, in reading order: role | name | states | actions.
# States are those of KEPT_STATES the node has; the list's items follow the list, indented.
START_TREE = """
frame | autorun | showing |
  heading | Всё для вашего мобильного | showing |
  push button | Свернуть | showing | Press
  push button | Закрыть | showing | Press
  menu bar | Главное меню | showing |
    menu item | Java | showing selected | Press
    menu item | Мелодии | showing | Press
    menu item | Картинки | showing | Press
    menu item | Видео | showing | Press
    menu item | Инструкции | showing | Press
    menu item | Программы | showing | Press
    menu item | Для ПК | showing | Press
  page tab list | Подразделы | showing |
    page tab | Игры | showing selected | Press
    page tab | Приложения | showing | Press
    page tab | Статьи | showing | Press
    page tab | Советы | showing | Press
  list | Список | showing focused | SetFocus
    list item | Air Combat 1942 | showing selected focused | Press
    list item | Alien Invasion 3D | showing | Press
    list item | Bubble Blast | showing | Press
    list item | Fantasy Quest: The Lost Crown of the Northern Kingdom | showing | Press
    list item | Mahjong Garden | showing | Press
    list item | Night Racer | showing | Press
    list item | Ninja Path | showing | Press
    list item | Pirates  Treasures | showing | Press
    list item | Super Jumper | showing | Press
    list item | Адмиралы Тихого океана: Морской бой. Расширенное издание | showing | Press
    list item | Балда | showing | Press
    list item | Бильярд Pro | showing | Press
    list item | Весёлая ферма | showing | Press
    list item | Гольф Клуб | showing | Press
    list item | Дартс | showing | Press
    list item | Дорожные войны | showing | Press
    list item | Ёжик в тумане | showing | Press
    list item | Змейка Классик | showing | Press
    list item | Зомби в городе | showing | Press
    list item | Кирпичики: Возвращение | showing | Press
    list item | Космический патруль | showing | Press
    list item | Кот  Мышь: Погоня | showing | Press
    list item | Крестики-нолики Онлайн | showing | Press
    list item | Кубик Рубика | showing | Press
    list item | Лабиринт Минотавра | showing | Press
    list item | Мафия: Город грехов | |
    list item | Пасьянс Косынка | |
    list item | Подкидной дурак | |
    list item | Пятнашки | |
    list item | Рыбалка на Волге | |
    list item | Сапёр | |
    list item | Снайпер: Операция «Буря» | |
    list item | Сокобан | |
    list item | Судоку | |
    list item | Танковый батальон | |
    list item | Теннис 3D | |
    list item | Тетрамания | |
    list item | Формула скорости 2006 | |
    list item | Футбол: Кубок Европы | |
    list item | Хоккей: Ледовое побоище | |
    list item | Шахматы: Гроссмейстер | |
  image | Изображение | showing | Press
  label |  | |
  label |  | |
  label | Воздушные бои над Тихим океаном: 10 миссий, улучшения самолёта и битвы с авианосцами. | showing |
  link | МобиСофт | showing | Press
"""

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def switch_accessibility_on():
    # What a screen reader does when it starts.
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)


def pump(seconds, until=lambda: False):
    """Delivers AT-SPI events until `until()` holds or the time is up; returns `until()`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        if time.monotonic() > end:
            return False
        time.sleep(0.02)


class Events:
    """What the program tells a screen reader: (type, role, name, detail1) tuples."""

    def __init__(self, pid):
        self.pid = pid
        self.seen = []
        self.listener = Atspi.EventListener.new(self.on_event)
        for kind in EVENTS:
            self.listener.register(kind)

    def on_event(self, event):
        try:
            source = event.source
            if source.get_process_id() != self.pid:
                return
            self.seen.append((event.type, source.get_role_name(), source.get_name(),
                              event.detail1))
        except GLib.Error:
            pass  # the source went away

    def take(self):
        seen, self.seen = self.seen, []
        return seen

    def wait_focus(self, name, seconds=10):
        """Waits for the focus to reach a node named `name`; returns the events up to then."""
        pump(seconds, lambda: any(e[0] == "focus:" and e[2] == name for e in self.seen))
        return self.take()


def states(node):
    present = node.get_state_set()
    return [s for s in KEPT_STATES if present.contains(getattr(Atspi.StateType, s.upper()))]


def actions(node):
    return [node.get_action_name(i) for i in range(node.get_n_actions())]


def normal(line):
    """A table line with its fields' outer blanks dropped."""
    depth = len(line) - len(line.lstrip(" "))
    return " " * depth + " | ".join(field.strip() for field in line.split("|"))


def tree_lines(node, depth=0):
    lines = [normal("%s%s | %s | %s | %s" % ("  " * depth, node.get_role_name(), node.get_name(),
                                              " ".join(states(node)), " ".join(actions(node))))]
    for i in range(node.get_child_count()):
        lines += tree_lines(node.get_child_at_index(i), depth + 1)
    return lines


def compare_tree(frame, expected, label):
    got = tree_lines(frame)
    want = [normal(line) for line in expected.strip("\n").splitlines()]
    if got != want:
        fail("%s: the tree differs (- expected, + got):" % label)
        import difflib
        for line in difflib.unified_diff(want, got, lineterm="", n=1):
            print("    " + line, file=sys.stderr)


def find(node, role, name):
    if node.get_role_name() == role and node.get_name() == name:
        return node
    for i in range(node.get_child_count()):
        found = find(node.get_child_at_index(i), role, name)
        if found:
            return found
    return None


def position(item):
    """"n of m", as a screen reader says where an item is in its list."""
    return "%d of %d" % (item.get_index_in_parent() + 1, item.get_parent().get_child_count())


def expect_events(got, expected, label):
    """Every expected event, in this order, among those seen."""
    rest = iter(got)
    for e in expected:
        if not any(g == e for g in rest):
            fail("%s: no %s after the events before it; seen: %s" % (label, e, got))
            return


def expect_selection(frame, name, where, label):
    item = find(frame, "list item", name)
    if not item:
        fail("%s: no list item %r" % (label, name))
        return
    if position(item) != where:
        fail("%s: %r is %s, expected %s" % (label, name, position(item), where))
    if states(item)[-2:] != ["selected", "focused"]:
        fail("%s: %r is %s, expected selected and focused" % (label, name, states(item)))
    others = [c.get_name() for c in (item.get_parent().get_child_at_index(i)
                                     for i in range(item.get_parent().get_child_count()))
              if "selected" in states(c) or "focused" in states(c)]
    if others != [name]:
        fail("%s: selected or focused: %s" % (label, others))


def selection_moved(before, after, role="list item"):
    return [("object:state-changed:selected", role, before, 0),
            ("object:state-changed:selected", role, after, 1)]


def focus_on(name):
    return [("object:state-changed:focused", "list item", name, 1),
            ("focus:", "list item", name, 0)]


def main():
    switch_accessibility_on()
    Atspi.init()
    app = subprocess.Popen([AUTORUN], cwd=DISC)
    try:
        run(app)
    finally:
        if app.poll() is None:
            app.terminate()
        app.wait(10)
    return 1 if failures else 0


def run(app):
    events = Events(app.pid)

    # Start-up: the window, then the list's current item.
    startup = events.wait_focus("Air Combat 1942", 30)
    expect_events(startup, [("window:activate", "frame", "autorun", 0)] +
                  focus_on("Air Combat 1942"), "start-up")
    desktop = Atspi.get_desktop(0)
    frame = next(a.get_child_at_index(0) for a in
                 (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
                 if a and a.get_process_id() == app.pid)
    compare_tree(frame, START_TREE, "start-up")
    item = find(frame, "list item", "Air Combat 1942")
    if position(item) != "1 of 41":
        fail("start-up: the first item is %s" % position(item))

    # Down: the next item.
    subprocess.run(["xdotool", "key", "Down"], check=True)
    got = events.wait_focus("Alien Invasion 3D")
    expect_events(got, selection_moved("Air Combat 1942", "Alien Invasion 3D") +
                  focus_on("Alien Invasion 3D"), "Down")
    expect_selection(frame, "Alien Invasion 3D", "2 of 41", "Down")

    # Page Down: 24 rows on; the window moves to rows 17..41, the first rows scroll away.
    subprocess.run(["xdotool", "key", "Page_Down"], check=True)
    got = events.wait_focus("Мафия: Город грехов")
    expect_events(got, selection_moved("Alien Invasion 3D", "Мафия: Город грехов") +
                  focus_on("Мафия: Город грехов"), "Page Down")
    expect_selection(frame, "Мафия: Город грехов", "26 of 41", "Page Down")
    for name, shown in (("Air Combat 1942", False), ("Ёжик в тумане", True),
                        ("Шахматы: Гроссмейстер", True)):
        if ("showing" in states(find(frame, "list item", name))) != shown:
            fail("Page Down: %r %s" % (name, "not showing" if shown else "still showing"))

    # A click on the slot that shows "Зомби в городе", where the item says it is.
    target = find(frame, "list item", "Зомби в городе")
    box = target.get_extents(Atspi.CoordType.SCREEN)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)
    got = events.wait_focus("Зомби в городе")
    expect_events(got, selection_moved("Мафия: Город грехов", "Зомби в городе") +
                  focus_on("Зомби в городе"), "slot click")
    expect_selection(frame, "Зомби в городе", "19 of 41", "slot click")

    # The press action of main menu entry 3: section 8 through its second sub-item.
    menu = find(frame, "menu item", "Картинки")
    if actions(menu) != ["Press"] or not menu.do_action(0):
        fail("menu 3: no press action")
    got = events.wait_focus("Image Resizer")
    expect_events(got, selection_moved("Java", "Картинки", "menu item"), "menu 3")
    # Named as they are now: the sub-items have menu 3's captions.
    expect_events(got, selection_moved("Открыть папку", "Программы", "page tab"), "menu 3")
    expect_events(got, [("object:state-changed:selected", "list item", "Image Resizer", 1)] +
                  focus_on("Image Resizer"), "menu 3")
    compare_tree(find(frame, "page tab list", "Подразделы"), """
page tab list | Подразделы | showing |
  page tab | Открыть папку | showing | Press
  page tab | Программы | showing selected | Press
  page tab | Статьи | showing | Press
  page tab |  | |
""", "menu 3")
    expect_selection(frame, "Image Resizer", "1 of 5", "menu 3")
    if "selected" not in states(find(frame, "menu item", "Картинки")):
        fail("menu 3: the entry is not selected")

    # The close button's action ends the program as a click does.
    find(frame, "push button", "Закрыть").do_action(0)
    try:
        if app.wait(10) != 0:
            fail("close: the program ended with status %d" % app.returncode)
    except subprocess.TimeoutExpired:
        fail("close: the program is still running")


if __name__ == "__main__":
    sys.exit(main())
