#!/usr/bin/env python3
"""Writes Prezentacje's demo content: its profile, lists, presentations, word-search
grids and crosswords, from the tables of this script.

Output (below assets/demo/, the files Prezentacje reads from its program directory;
texts in Windows-1250, CR LF after every line):
  zq_prez.ini                   profile; only has to exist
  p_prez.txt                    first line "ph": its second character "h" picks English
  gra_prez.txt                  thematic groups: n=1=English name=Polish name=code=
  sbn_prez.txt                  the words of the presentations, in the entry line layout
  prezentacje.txt               group=level=name=modes=title
  krzyzowki.txt                 group=level=0=0=name=title=
  pseudo_prez.txt               group=level=name=title=topic
  Prezentacje_prez/<name>       one presentation file per presentation
  Pseudo_prez/<name>.txt        one word-search grid per word search

The crosswords' lines are not written here: each crossword listed in krzyzowki.txt has
its readable source in assets/demo-src/krzyzowki/<name>.txt, which this script only
checks against CROSSWORDS (the same lines, key cells spelling the solution word).

What the build adds to these (nothing here writes it):
  Prezentacje_prez/<name>.bmp   each presentation's picture, drawn by zv_lookgen at the
                                item areas and label places given in the presentation file
  Pseudo_prez/<name>.bmp        each word search's background, drawn by zv_lookgen around
                                the grid the grid file places
  Krzyzowki_prez/<name>.fc3     each crossword's 912-byte record, written by
                                zv_crosswordgen from assets/demo-src/krzyzowki/<name>.txt
  bsslow_prez/<wave>.wav        each word's recording, spoken by espeak-ng through
                                tools/make-recordings.sh from sbn_prez.txt (field 6 of a
                                word line is its recording: the five digits of its Id)

The generated files are committed: the build copies them and never runs this script.
Everything written is read back with the reading rules of its file and compared with
the tables before anything is written; the grids and crosswords are checked for the
rules of their exercises (every word once along a row or a column, no two words sharing
a cell; every key cell inside its answer and the key cells under one another).

Usage: tools/make-demo-presentations.py          write the files
       tools/make-demo-presentations.py --check  only compare the committed files with
                                                 fresh output
"""

import os
import random
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
DEMO = os.path.join(ROOT, 'assets', 'demo')

CP = 'cp1250'
CRLF = b'\r\n'

# ---------------------------------------------------------------- groups

# number, English name (a note for the reader), Polish name, code (at most 12 characters;
# the results table keeps it with every record of the group).
GROUPS = [
    (1, 'House', 'Dom', 'dom'),
    (2, 'Food', 'Jedzenie', 'jedzenie'),
    (3, 'Animals', 'Zwierzęta', 'zwierzeta'),
]

# ---------------------------------------------------------------- presentations

# Picture size of a presentation (the window shows it at (9, 49)).
PICTURE_W, PICTURE_H = 670, 520
# The white plate the look generator draws under every label place: it starts 4 pixels
# left of and 3 above the place (X, Y) and is this large. The word label, the marker and
# the typing box all stand at (X, Y).
PLATE_W, PLATE_H = 100, 28
PLATE_LEFT, PLATE_TOP = -4, -3
# The wide panel of word labels (mode 2, for a word wider than 107 pixels) lies over the
# picture's right edge from this x on (picture pixels): no plate may lie under it.
WIDE_PANEL_LEFT = 653 - 9


class Item:
    def __init__(self, word, meaning, label, area):
        self.word = word          # English
        self.meaning = meaning    # Polish
        self.label = label        # (X, Y): word label, marker, typing box
        self.area = area          # (left, top, width, height): the object on the picture


class Presentation:
    def __init__(self, name, group, level, modes, title, first_id, items):
        self.name = name
        self.group = group
        self.level = level
        self.modes = modes
        self.title = title
        self.first_id = first_id
        self.items = items

    def ids(self):
        return [self.first_id + i for i in range(len(self.items))]


# Every presentation offers all four modes: show and read, listen and point, drag and
# match, type in (the order of the mode flags).
ALL_MODES = 'TTTT'

PRESENTATIONS = [
    # A living room: the wall from the top down to y 380, the floor below it.
    Presentation('dom', 1, 1, ALL_MODES, 'W domu: pokój dzienny', 10001, [
        Item('door', 'drzwi', (26, 398), (22, 118, 108, 262)),
        Item('window', 'okno', (222, 200), (190, 46, 164, 140)),
        Item('clock', 'zegar', (389, 122), (398, 36, 76, 76)),
        Item('picture', 'obraz', (488, 152), (500, 40, 132, 100)),
        Item('chair', 'krzesło', (132, 446), (140, 262, 74, 128)),
        Item('table', 'stół', (238, 406), (218, 292, 150, 96)),
        Item('sofa', 'kanapa', (440, 398), (386, 248, 196, 132)),
        Item('lamp', 'lampa', (548, 446), (592, 150, 62, 230)),
    ]),
    # A kitchen table: the wall down to y 190, the table top below it.
    Presentation('jedzenie', 2, 1, ALL_MODES, 'Jedzenie na stole', 20001, [
        Item('milk', 'mleko', (34, 340), (40, 150, 80, 176)),
        Item('bread', 'chleb', (170, 340), (150, 236, 164, 86)),
        Item('cheese', 'ser', (306, 340), (338, 246, 112, 76)),
        Item('apple', 'jabłko', (427, 340), (474, 238, 80, 84)),
        Item('banana', 'banan', (548, 340), (566, 250, 96, 66)),
        Item('egg', 'jajko', (50, 484), (64, 386, 64, 84)),
        Item('carrot', 'marchewka', (244, 484), (190, 400, 196, 60)),
        Item('tomato', 'pomidor', (440, 484), (432, 380, 92, 88)),
    ]),
    # A farm meadow: the sky down to y 200, the grass below it, a pond at the lower left.
    Presentation('zwierzeta', 3, 1, ALL_MODES, 'Zwierzęta na wsi', 30001, [
        Item('bird', 'ptak', (96, 118), (70, 30, 110, 74)),
        Item('horse', 'koń', (262, 300), (214, 96, 196, 190)),
        Item('cow', 'krowa', (500, 300), (440, 150, 206, 136)),
        Item('dog', 'pies', (40, 366), (24, 248, 140, 112)),
        Item('cat', 'kot', (190, 486), (184, 364, 96, 100)),
        Item('pig', 'świnia', (330, 486), (310, 350, 150, 104)),
        Item('sheep', 'owca', (520, 486), (494, 340, 160, 118)),
        Item('duck', 'kaczka', (24, 486), (20, 410, 100, 66)),
    ]),
]

# Header lines of a presentation file: a label of the length the reader skips, then the
# value.
HEADER_LABELS = ['obrazek=', 'tlumaczenie=', 'pokaz_slow=', 'obszary__=', 'znaczniki=',
                 'rezerwa_1=', 'rezerwa_2=']
HEADER_SKIPS = [8, 12, 11, 10, 10, 10, 10]

# ---------------------------------------------------------------- word searches

GRID_SIZE = 12              # columns and rows of every demo grid
# Where the grids and their two status labels stand in the word-search window; the
# background the look generator draws frames them there.
GRID_LEFT, GRID_TOP = 56, 134
STATUS_LEFT, STATUS_TOP = 440, 134

# name, group, level, title, topic, help text, words, seed of the filler letters.
# Each word: (word, row, column, direction) with rows and columns from 1, direction
# 'r' along a row (left to right) or 'c' down a column.
WORD_SEARCHES = [
    ('zwierzeta', 3, 1, 'Znajdź zwierzęta', 'zwierzęta',
     'Szukaj angielskich nazw zwierząt: kot, pies, koń, krowa, świnia, owca, kaczka i ptak. '
     'Kliknij pierwszą i ostatnią literę słowa.',
     [('CAT', 2, 2, 'r'), ('DOG', 4, 8, 'r'), ('HORSE', 6, 3, 'r'), ('COW', 9, 6, 'r'),
      ('PIG', 2, 11, 'c'), ('SHEEP', 7, 1, 'c'), ('DUCK', 8, 10, 'c'), ('BIRD', 11, 3, 'r')],
     3),
    ('jedzenie', 2, 1, 'Znajdź jedzenie', 'jedzenie',
     'Szukaj angielskich nazw jedzenia: jabłko, banan, chleb, ser, jajko, mleko, '
     'marchewka i pomidor. Kliknij pierwszą i ostatnią literę słowa.',
     [('APPLE', 1, 2, 'r'), ('BANANA', 3, 6, 'r'), ('BREAD', 5, 1, 'c'), ('CHEESE', 6, 4, 'r'),
      ('EGG', 8, 12, 'c'), ('MILK', 1, 12, 'c'), ('CARROT', 11, 3, 'r'), ('TOMATO', 7, 11, 'c')],
     5),
    ('dom', 1, 1, 'Znajdź przedmioty w domu', 'dom',
     'Szukaj angielskich nazw rzeczy w pokoju: drzwi, okno, zegar, obraz, krzesło, stół, '
     'kanapa i lampa. Kliknij pierwszą i ostatnią literę słowa.',
     [('DOOR', 1, 1, 'r'), ('WINDOW', 3, 5, 'r'), ('CLOCK', 2, 12, 'c'), ('PICTURE', 5, 2, 'c'),
      ('CHAIR', 6, 4, 'r'), ('TABLE', 8, 7, 'r'), ('SOFA', 9, 3, 'c'), ('LAMP', 11, 6, 'r')],
     7),
]

# ---------------------------------------------------------------- crosswords

# name, group, level, title, solution word. The lines of each crossword are in its source,
# assets/demo-src/krzyzowki/<name>.txt (answer | key cell | X | Y | clue); the key cells
# stand under one another at x 230 and spell the solution word.
CROSSWORD_SOURCES = os.path.join(ROOT, 'assets', 'demo-src', 'krzyzowki')
CROSSWORD_KEY_LEFT = 230    # window x of the key cells' left edge
CROSSWORDS = [
    ('dom', 1, 1, 'Krzyżówka: w domu', 'CARPET'),
    ('jedzenie', 2, 1, 'Krzyżówka: jedzenie', 'DINNER'),
]

MAX_LINES = 15

errors = []


def error(where, text):
    errors.append('%s: %s' % (where, text))


def encode_lines(lines):
    return b''.join(line.encode(CP) + CRLF for line in lines)


def check_polish(where, text, limit=None):
    try:
        data = text.encode(CP)
    except UnicodeEncodeError:
        error(where, '%r is not Windows-1250 text' % text)
        return
    if '=' in text or '\r' in text or '\n' in text:
        error(where, '%r holds "=" or a line end' % text)
    if limit is not None and len(data) > limit:
        error(where, '%r is longer than %d bytes' % (text, limit))


# ---------------------------------------------------------------- field reading

def field(line, n):
    """Field n (n >= 2) of an "="-separated line: the text between the (n-1)-th and the
    n-th "="; empty when the closing "=" is missing."""
    parts = line.split('=')
    return parts[n - 1] if len(parts) > n - 1 and n - 1 < len(parts) - 1 else ''


def first_field(line):
    return line.split('=')[0]


# ---------------------------------------------------------------- the files

def word_line(group, word_id, text, meaning):
    # Columns: group (2), blank, origin 0 and the five-digit Id, blank, level 1 and class 1
    # (noun), blank, the English word; then the fields, field 6 the recording.
    return '%02d 0%05d 11 %s = %s = = = =%05d = == n = =' % (group, word_id, text, meaning, word_id)


def read_word_line(line):
    """The presentation words' reading: Key between the first and the second blank, Text
    from the third blank to the first "=", Translation field 2, Wave field 6."""
    blanks = [i for i, c in enumerate(line) if c == ' ']
    key = line[blanks[0] + 1:blanks[1]].strip()
    rest = line[blanks[2] + 1:]
    parts = rest.split('=')
    text = parts[0].strip()
    translation = parts[1].strip() if len(parts) > 2 else ''
    wave = parts[5].strip() if len(parts) > 6 else ''
    return key, text, translation, wave


def presentation_file(p):
    lines = [HEADER_LABELS[0] + p.name + '.bmp',
             HEADER_LABELS[1] + '1',   # the Polish meaning under the pointer
             HEADER_LABELS[2] + '1',   # the words shown on the picture in mode 1
             HEADER_LABELS[3] + '1',   # the objects' areas take clicks and drops
             HEADER_LABELS[4] + '1',   # the markers take drops in mode 2
             HEADER_LABELS[5] + '0',
             HEADER_LABELS[6] + '0']
    for word_id, item in zip(p.ids(), p.items):
        x, y = item.label
        left, top, width, height = item.area
        lines.append('0%05d=%s=0=%d=%d=%d=%d=%d=%d=' % (word_id, item.word, x, y, left, top, width, height))
    return lines


def check_presentation(p, words_by_key):
    where = 'presentation %s' % p.name
    if not 1 <= len(p.items) <= 20:
        error(where, 'needs 1 to 20 items')
    check_polish(where, p.title, 65)
    if p.name != p.name.lower():
        error(where, 'the name must be in small letters')
    lines = presentation_file(p)
    for skip, label in zip(HEADER_SKIPS, HEADER_LABELS):
        if len(label) != skip:
            error(where, 'header label %r is not %d characters' % (label, skip))
    # Read the file back as the program does.
    if lines[0][8:].strip() != p.name + '.bmp':
        error(where, 'picture name does not read back')
    plates = []
    for number, (line, item, word_id) in enumerate(zip(lines[7:], p.items, p.ids()), 8):
        w = '%s line %d' % (where, number)
        key = first_field(line).strip()
        values = [int(field(line, n).strip()) for n in range(4, 10)]
        if key != '0%05d' % word_id or tuple(values) != item.label + item.area:
            error(w, 'does not read back')
        if words_by_key.get(key, (None,))[0] != item.word:
            error(w, 'key %s is not the word %r' % (key, item.word))
        x, y = item.label
        left, top, width, height = item.area
        plate = (x + PLATE_LEFT, y + PLATE_TOP, PLATE_W, PLATE_H)
        if plate[0] < 0 or plate[1] < 0 or plate[0] + PLATE_W > PICTURE_W or plate[1] + PLATE_H > PICTURE_H:
            error(w, 'the label place %r leaves the picture' % (item.label,))
        if plate[0] + PLATE_W > WIDE_PANEL_LEFT:
            error(w, 'the label plate at %r lies under the wide panel of mode 2' % (item.label,))
        if left < 0 or top < 0 or left + width > PICTURE_W or top + height > PICTURE_H or width < 20 or height < 20:
            error(w, 'the area %r leaves the picture or is too small' % (item.area,))
        for other_word, other in plates:
            if overlaps(plate, other):
                error(w, 'the label plate of %r overlaps that of %r' % (item.word, other_word))
        plates.append((item.word, plate))
        for other in p.items:
            if overlaps(plate, other.area):
                error(w, 'the label plate of %r covers the area of %r' % (item.word, other.word))
    for i, a in enumerate(p.items):
        for b in p.items[i + 1:]:
            if overlaps(a.area, b.area):
                error(where, 'the areas of %r and %r overlap' % (a.word, b.word))


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def grid_of(search):
    name, _, _, _, _, _, words, seed = search
    where = 'word search %s' % name
    cells = [[None] * GRID_SIZE for _ in range(GRID_SIZE)]
    for word, row, column, direction in words:
        if word != word.upper() or not word.isalpha() or not word.isascii():
            error(where, '%r must be capital letters A to Z' % word)
        for i, letter in enumerate(word):
            r, c = (row - 1, column - 1 + i) if direction == 'r' else (row - 1 + i, column - 1)
            if not (0 <= r < GRID_SIZE and 0 <= c < GRID_SIZE):
                error(where, '%r leaves the grid' % word)
                break
            if cells[r][c] is not None:
                error(where, '%r crosses another word at row %d, column %d' % (word, r + 1, c + 1))
            cells[r][c] = letter
    # Filler letters: the same on every run.
    rng = random.Random(seed)
    alphabet = 'ABCDEFGHIJKLMNOPRSTUWY'
    rows = [''.join(c if c is not None else rng.choice(alphabet) for c in row) for row in cells]
    return rows


def candidate(rows, first, second):
    """What the exercise reads between two pressed cells (row, column from 1)."""
    (r1, c1), (r2, c2) = first, second
    if r1 == r2:
        return rows[r1 - 1][min(c1, c2) - 1:max(c1, c2)]
    return ''.join(rows[r - 1][c1 - 1] for r in range(min(r1, r2), max(r1, r2) + 1))


def word_search_file(search):
    name, _, _, _, _, help_text, words, _ = search
    rows = grid_of(search)
    header = '0=%d=%d=%d=%d=%d=%d=%d=' % (GRID_LEFT, GRID_TOP, STATUS_LEFT, STATUS_TOP, GRID_SIZE,
                                         GRID_SIZE, len(words))
    header += ''.join(w[0] + '=' for w in words)
    return [header] + rows + [help_text]


def check_word_search(search):
    name, group, level, title, topic, help_text, words, _ = search
    where = 'word search %s' % name
    check_polish(where, title, 65)
    check_polish(where, topic)
    check_polish(where, help_text)
    if not 1 <= len(words) <= 15:
        error(where, 'needs 1 to 15 words')
    lines = word_search_file(search)
    rows = lines[1:1 + GRID_SIZE]
    ends = set()
    for word, row, column, direction in words:
        end = (row, column + len(word) - 1) if direction == 'r' else (row + len(word) - 1, column)
        if candidate(rows, (row, column), end) != word or candidate(rows, end, (row, column)) != word:
            error(where, '%r does not read back from its cells' % word)
        for cell in ((row, column), end):
            if cell in ends:
                error(where, '%r ends in a cell another word ends in' % word)
            ends.add(cell)
    # Each word is to be found once: no second place spells it along a row or a column.
    for word, _, _, _ in words:
        found = sum(r.count(word) + r[::-1].count(word) for r in rows)
        columns = [''.join(r[c] for r in rows) for c in range(GRID_SIZE)]
        found += sum(c.count(word) + c[::-1].count(word) for c in columns)
        if found != 1:
            error(where, '%r can be read %d times in the grid' % (word, found))


def crossword_lines(name):
    """The lines of a crossword's source: (answer, key cell, X, Y, clue). The source's own
    rules (field lengths, code pages, numbers) are checked by zv_crosswordgen when the
    build writes the crossword file."""
    where = 'crossword %s' % name
    path = os.path.join(CROSSWORD_SOURCES, name + '.txt')
    if not os.path.exists(path):
        error(where, 'no source %s' % os.path.relpath(path, ROOT))
        return []
    lines = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            if not line.strip() or line.strip().startswith('#'):
                continue
            fields = [field.strip() for field in line.split('|')]
            try:
                answer, key, x, y, clue = fields
                lines.append((answer, int(key), int(x), int(y), clue))
            except ValueError:
                error(where, 'line %d of the source is not answer | key cell | X | Y | clue' % number)
    return lines


def check_crossword(crossword):
    name, group, level, title, solution = crossword
    where = 'crossword %s' % name
    check_polish(where, title, 65)
    lines = crossword_lines(name)
    if not 1 <= len(lines) <= MAX_LINES:
        error(where, 'needs 1 to 15 lines')
    if ''.join(answer[key - 1] for answer, key, _, _, _ in lines if 1 <= key <= len(answer)) != solution:
        error(where, 'the key cells do not spell %r' % solution)
    for answer, key, x, _, clue in lines:
        if not (answer.isascii() and answer.isalpha() and answer == answer.upper()) or len(answer) > 15:
            error(where, '%r must be 1 to 15 capital letters' % answer)
        if not 1 <= key <= len(answer):
            error(where, 'the key cell of %r lies outside it' % answer)
        elif x + 10 + (key - 1) * 21 != CROSSWORD_KEY_LEFT:
            error(where, 'the key cell of %r is not at x %d' % (answer, CROSSWORD_KEY_LEFT))
        check_polish(where, clue, 30)


def build():
    files = {}

    def text_file(relative, lines):
        files[os.path.join(DEMO, *relative.split('/'))] = encode_lines(lines)

    text_file('zq_prez.ini', ['[Prezentacje]', 'Wersja=5.0', 'Jezyk=angielski'])
    text_file('p_prez.txt', ['ph'])
    text_file('gra_prez.txt', ['%d=1=%s=%s=%s=' % g for g in GROUPS])
    for number, _, name, code in GROUPS:
        check_polish('group %d' % number, name)
        if len(code) > 12 or code != code.strip():
            error('group %d' % number, 'the code %r is longer than 12 characters' % code)

    # The words of all presentations, in presentation order.
    words = []
    for p in PRESENTATIONS:
        for word_id, item in zip(p.ids(), p.items):
            words.append(word_line(p.group, word_id, item.word, item.meaning))
            check_polish('word %s' % item.word, item.meaning)
    text_file('sbn_prez.txt', words)
    words_by_key = {}
    for line, (p, word_id, item) in zip(words, [(p, i, it) for p in PRESENTATIONS
                                                for i, it in zip(p.ids(), p.items)]):
        key, text, translation, wave = read_word_line(line)
        if (key, text, translation, wave) != ('0%05d' % word_id, item.word, item.meaning, '%05d' % word_id):
            error('word %s' % item.word, 'does not read back: %r' % ((key, text, translation, wave),))
        if key in words_by_key:
            error('word %s' % item.word, 'key %s used twice' % key)
        words_by_key[key] = (text, wave)

    groups = {g[0] for g in GROUPS}
    lines = []
    for p in PRESENTATIONS:
        if p.group not in groups:
            error('presentation %s' % p.name, 'no group %d' % p.group)
        check_presentation(p, words_by_key)
        lines.append('%d=%d=%s=%s=%s' % (p.group, p.level, p.name, p.modes, p.title))
        text_file('Prezentacje_prez/' + p.name, presentation_file(p))
    text_file('prezentacje.txt', lines)

    lines = []
    for search in WORD_SEARCHES:
        name, group, level, title, topic = search[:5]
        if group not in groups:
            error('word search %s' % name, 'no group %d' % group)
        check_word_search(search)
        lines.append('%d=%d=%s=%s=%s' % (group, level, name, title, topic))
        text_file('Pseudo_prez/%s.txt' % name, word_search_file(search))
    text_file('pseudo_prez.txt', lines)

    lines = []
    for crossword in CROSSWORDS:
        name, group, level, title = crossword[:4]
        if group not in groups:
            error('crossword %s' % name, 'no group %d' % group)
        check_crossword(crossword)
        lines.append('%d=%d=0=0=%s=%s=' % (group, level, name, title))
    text_file('krzyzowki.txt', lines)
    return files


def main():
    check_only = '--check' in sys.argv[1:]
    files = build()
    if errors:
        for text in errors:
            print('error: ' + text, file=sys.stderr)
        return 1
    stale = []
    for path, data in sorted(files.items()):
        old = None
        if os.path.exists(path):
            with open(path, 'rb') as f:
                old = f.read()
        if old == data:
            continue
        stale.append(os.path.relpath(path, ROOT))
        if not check_only:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'wb') as f:
                f.write(data)
    print('presentations: %s' % ', '.join('%s (%d items)' % (p.name, len(p.items)) for p in PRESENTATIONS))
    print('word searches: %s' % ', '.join(s[0] for s in WORD_SEARCHES))
    print('crosswords: %s' % ', '.join(c[0] for c in CROSSWORDS))
    if check_only:
        if stale:
            print('out of date: ' + ', '.join(stale), file=sys.stderr)
            return 1
        print('generated files are up to date')
    else:
        print('written: ' + (', '.join(stale) if stale else 'nothing (all up to date)'))
    return 0


if __name__ == '__main__':
    sys.exit(main())
