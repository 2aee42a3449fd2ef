#!/usr/bin/env bash
# autorun.exe under Wine read as a screen reader reads it, through Microsoft Active
# Accessibility from another program (the probe): the sample disc's tree (roles, names,
# selected, focused and hidden states, reading order) as a table, listed and navigated; the focus and the list's
# selection, and what the program tells listeners, after Down, a click where an item says it
# lies (and where a reader tracking the pointer finds it), and the default action of main menu entry 3 (its section, the sub-items named as its
# own); the close button's default action ending the program with status 0.
# Usage: autorun-screen-reader.sh PROGRAM.exe WINE_PROBE.exe DISC_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
probe=$2
disc=$(cd "$3" && pwd)
source "$here/wine-session.sh"
work=$(mktemp -d)
app=
listener=
trap 'stop_process "${listener:-}"; end_session' EXIT

# The window at start-up, in reading order: role | name | states (selected, focused,
# invisible: shows nothing; offscreen: an item scrolled out of the list's window).
start_tree='client | autorun |
  text | Всё для вашего мобильного |
  push button | Свернуть |
  push button | Закрыть |
  menu bar | Главное меню |
    menu item | Java | selected
    menu item | Мелодии |
    menu item | Картинки |
    menu item | Видео |
    menu item | Инструкции |
    menu item | Программы |
    menu item | Для ПК |
  page tab list | Подразделы |
    page tab | Игры | selected
    page tab | Приложения |
    page tab | Статьи |
    page tab | Советы |
  list | Список | focused
    list item | Air Combat 1942 | selected focused
    list item | Alien Invasion 3D |
    list item | Bubble Blast |
    list item | Fantasy Quest: The Lost Crown of the Northern Kingdom |
    list item | Mahjong Garden |
    list item | Night Racer |
    list item | Ninja Path |
    list item | Pirates  Treasures |
    list item | Super Jumper |
    list item | Адмиралы Тихого океана: Морской бой. Расширенное издание |
    list item | Балда |
    list item | Бильярд Pro |
    list item | Весёлая ферма |
    list item | Гольф Клуб |
    list item | Дартс |
    list item | Дорожные войны |
    list item | Ёжик в тумане |
    list item | Змейка Классик |
    list item | Зомби в городе |
    list item | Кирпичики: Возвращение |
    list item | Космический патруль |
    list item | Кот  Мышь: Погоня |
    list item | Крестики-нолики Онлайн |
    list item | Кубик Рубика |
    list item | Лабиринт Минотавра |
    list item | Мафия: Город грехов | offscreen
    list item | Пасьянс Косынка | offscreen
    list item | Подкидной дурак | offscreen
    list item | Пятнашки | offscreen
    list item | Рыбалка на Волге | offscreen
    list item | Сапёр | offscreen
    list item | Снайпер: Операция «Буря» | offscreen
    list item | Сокобан | offscreen
    list item | Судоку | offscreen
    list item | Танковый батальон | offscreen
    list item | Теннис 3D | offscreen
    list item | Тетрамания | offscreen
    list item | Формула скорости 2006 | offscreen
    list item | Футбол: Кубок Европы | offscreen
    list item | Хоккей: Ледовое побоище | offscreen
    list item | Шахматы: Гроссмейстер | offscreen
  graphic | Изображение |
  text |  | invisible
  text |  | invisible
  text | Воздушные бои над Тихим океаном: 10 миссий, улучшения самолёта и битвы с авианосцами. |
  link | МобиСофт |'

tree() { probe tree autorun | sed 's/ *$//'; }
same_tree() { # label, expected
    local got
    got=$(tree)
    [ "$got" = "$2" ] || {
        echo "FAIL: $1: the tree differs (- expected, + got):" >&2
        diff <(echo "$2") <(echo "$got") | sed -n 's/^[<>]/    &/p' >&2
        fail=1
    }
}
# The items that are selected or focused: exactly the one named.
only_current() { # label, name
    local marked
    marked=$(tree | grep -E '^    list item .*\| (selected|focused)' || true)
    check "$1: only '$2' selected and focused (got '$marked')" \
        test "$marked" = "    list item | $2 | selected focused"
}
told() { # what a listener was told: "focus|selection | ROLE | NAME"
    check "told of $1" grep -qxF "$1" "$work/events.txt"
}

start_autorun "$disc"
check "the list's first item has the focus" wait_probe "Air Combat 1942|Air Combat 1942" \
    focus autorun
same_tree "start-up" "$start_tree"
# A reader moving through the tree (accNavigate) meets the same nodes in the same order, and
# the other way round each group's members last first.
navigated=$(probe navigate autorun | sed 's/ *$//')
check "accNavigate: the same tree" test "$navigated" = "$start_tree"
back=$(probe navigate autorun back | sed 's/ *$//')
check "accNavigate backwards: the same nodes" test "$(sort <<<"$back")" = "$(sort <<<"$start_tree")"
check "accNavigate backwards: the items last first" test \
    "$(grep '^    list item' <<<"$back")" = "$(grep '^    list item' <<<"$start_tree" | tac)"

# What the program tells listeners from here on, until it ends.
probe events autorun 120 >"$work/events.txt" &
listener=$!
for _ in $(seq 200); do
    grep -q listening "$work/events.txt" 2>/dev/null && break
    sleep 0.1
done
# With no window manager X gives the keys to the window under the pointer: the pointer rests
# on the content panel's background (which changes nothing a reader reads).
xdotool mousemove $((131 + 100)) $((108 + 112 + 400))
sleep 0.3

# Down: the next item is the focus and the list's selection.
xdotool key Down
check "Down: the focus and the selection on item 2" \
    wait_probe "Alien Invasion 3D|Alien Invasion 3D" focus autorun
only_current "Down" "Alien Invasion 3D"

# A click in the middle of where item 5 says it lies selects it; a reader tracking the pointer
# finds it there too.
read -r x y w h < <(probe where autorun "list item" "Mahjong Garden")
check "item 5 under the pointer at its place" \
    test "$(probe at $((x + w / 2)) $((y + h / 2)))" = "list item | Mahjong Garden"
read -r mx my mw mh < <(probe where autorun "menu item" "Картинки")
check "menu 3 under the pointer at its place" \
    test "$(probe at $((mx + mw / 2)) $((my + mh / 2)))" = "menu item | Картинки"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
check "a click where item 5 lies selects it" \
    wait_probe "Mahjong Garden|Mahjong Garden" focus autorun
only_current "the click" "Mahjong Garden"

# The default action of main menu entry 3: its section, through its second sub-item.
check "menu 3's default action is Press" test "$(probe press autorun "menu item" "Картинки")" = Press
check "menu 3: the focus on its section's first item" \
    wait_probe "Image Resizer|Image Resizer" focus autorun
got=$(tree)
check "menu 3: the entry is selected" grep -qxF "    menu item | Картинки | selected" <<<"$got"
check "menu 3: Java is no longer selected" grep -qxF "    menu item | Java |" <<<"$got"
sub_items=$(sed -n '/^  page tab list/,/^  list /p' <<<"$got" | sed '$d')
check "menu 3: the sub-items named as its own (got: $sub_items)" test "$sub_items" = '  page tab list | Подразделы |
    page tab | Открыть папку |
    page tab | Программы | selected
    page tab | Статьи |
    page tab |  | invisible'
check "menu 3: its section's 5 items" test "$(grep -c '^    list item' <<<"$got")" = 5
only_current "menu 3" "Image Resizer"

# The close button's default action ends the program as a click does.
check "the close button's default action" probe press autorun "push button" "Закрыть"
expect_ended "the close button's default action"

wait "$listener" || true
listener=
told "focus | list item | Alien Invasion 3D"
told "selection | list item | Alien Invasion 3D"
told "focus | list item | Mahjong Garden"
told "selection | list item | Mahjong Garden"
told "selection | menu item | Картинки"
told "selection | page tab | Программы"
told "focus | list item | Image Resizer"
told "selection | list item | Image Resizer"

[ "$fail" -eq 0 ] && echo "tree, focus, selection, places, events and default actions: as expected"
exit "$fail"
