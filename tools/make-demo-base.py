#!/usr/bin/env python3
"""Writes the demo word bases and the answer replacement pairs from UTF-8 sources.

The demo bases are "eng_34" (English, course language 1) and "niem_1234" (German,
course language 2), the directory names and base codes of a real installation, at which
the dictionary looks for the trainer base of its course language; l below is the letter
of the base's course language ("a", "n"). Their recordings lie on the recordings medium
under "nagrania\\ang" and "nagrania\\niem" (line 9 of zavr_s.txt), folders of the medium
that need not match the base codes.

Sources of a base <code> (UTF-8, "|"-separated, "#" starts a comment line):
  assets/demo-src/<code>/words.txt      built-in words
  assets/demo-src/<code>/sentences.txt  built-in sentences and question-and-answer items
  assets/demo-src/<code>/groups.txt     thematic groups
  assets/demo-src/<code>/bonus.txt      bonus break slots
  assets/demo-src/<code>/<data file>    sentence cards of each sentence slot and pictures of each
                                        picture slot named in bonus.txt
  assets/demo-src/<code>/dictionary.txt words of the dictionary that the base does not hold
  assets/demo-src/ss/ss_N.txt           answer replacement pairs of course language N

Output (the files the programs read; Windows code pages, CR LF after every line):
  assets/demo/db/<code>/zavr_s.txt      base parameters (18 lines)
  assets/demo/db/<code>/b_sb<l>_50.txt  words
  assets/demo/db/<code>/b_zd<l>_50.txt  sentences and question-and-answer items
  assets/demo/db/<code>/gt_s.txt        groups
  assets/demo/db/<code>/con_<l>.txt     links from words to the sentences that use them
  assets/demo/db/<code>/cw<l>_s.txt     built-in exercises: per group, the words and the
                                        sentences of levels 1 and 2 (where there are enough)
  assets/demo/db/<code>/b1.txt .. b7.txt  bonus slot headers, with the data files of the
                                        sentence and picture slots (the pictures themselves
                                        are drawn by the look generator at build time)
  assets/demo/ss_1 .. ss_6              replacement pairs
  assets/demo/sb<l>_s.txt, zd<l>.txt    the dictionary's words and sentences of the base's
                                        language (sba_s.txt and zda.txt, sbn_s.txt and zdn.txt)
  assets/demo/zavr_50_slow.txt          the dictionary's profile (English)
  assets/demo/ustaw_s.txt               the dictionary's search options
  assets/demo/kom_user.txt              the dictionary's user comments

The dictionary's word file holds every word of the base with the base's Id and recording
number (so a click plays the base's recording, found through the base's zavr_s.txt as the
trainer finds it) and the number of the trainer base in field 8, which lets the word be
handed over to the trainer; then the words of dictionary.txt, which the base does not hold
(field 8 "0", no recording). The lines are in alphabetical order of the foreign text. Each
meaning begins with the grammar marker of the word's class ("[1] dom"). The sentence file
holds the base's sentences and question-and-answer items with their recordings in field 7.

The entry files are written in Windows-1250, the code page of the Polish texts. The
foreign texts hold ASCII and the letters a base allows besides (German: ä ö ü Ä Ö Ü ß),
which have the same bytes in Windows-1250 and in the base's own code page
(Windows-1252 for German), so the foreign texts read right in either.

The generated files are committed: the build copies them and never runs this script.
Every line written is read back with the reading rules of its file (entry lines, exercise
lines, bonus headers and cards) and compared with its source before anything is written.

Usage: tools/make-demo-base.py          write the files
       tools/make-demo-base.py --check  only compare the committed files with fresh output
"""

import collections
import os
import sys
import unicodedata

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
SRC = os.path.join(ROOT, 'assets', 'demo-src')
DEMO = os.path.join(ROOT, 'assets', 'demo')

POLISH_CP = 'cp1250'
ORIGIN = 0            # built-in entry with a numbered recording
# Field 6 of a built-in entry: the number of its recording, which is the entry's Id
# ("0" would mean none). tools/make-recordings.sh speaks the recordings at build time
# into media/nagrania/<medium folder>/D_<2 digits>/dd_<3 digits>/<5 digits>.wav.


def recording(e):
    return str(e['id'])


class DemoBase:
    """One demo base: its code, course language and the rules of its foreign texts."""

    def __init__(self, code, medium, letter, trainer_base, language, letters, code_page,
                 parameters, articles=(), verbs_without_to=False):
        self.code = code
        self.trainer_base = trainer_base  # field 8 of its words in the dictionary's word file
        self.medium = medium              # folder of the recordings on the medium
        self.letter = letter
        self.language = language          # name of the foreign language in messages
        self.letters = letters            # letters allowed in foreign texts besides ASCII
        self.code_page = code_page        # code page of the foreign texts
        self.parameters = parameters
        self.articles = articles          # nouns begin with one of these and have a plural
        self.verbs_without_to = verbs_without_to
        self.src = os.path.join(SRC, code)
        self.dir = os.path.join(DEMO, 'db', code)

    def file(self, name):
        return os.path.join(self.dir, name)

    def word_file(self):
        return 'b_sb%s_50.txt' % self.letter

    def sentence_file(self):
        return 'b_zd%s_50.txt' % self.letter

    def link_file(self):
        return 'con_%s.txt' % self.letter

    def exercise_file(self):
        return 'cw%s_s.txt' % self.letter

    def dictionary_word_file(self):
        return 'sb%s_s.txt' % self.letter

    def dictionary_sentence_file(self):
        return 'zd%s.txt' % self.letter


# Base parameter files, one value a line (line 9 keeps the blank that the program's own
# writer appends to it, so that loading and saving the file leaves it byte-identical).
BASES = [
    DemoBase('eng_34', 'ang', 'a', 1, 'English', '', 'cp1252', [
        'Angielski \u2013 słownictwo podstawowe',  # 1 title
        '1',                                        # 2 course language: English
        '1',                                        # 3 plural exercises
        'Zavrotel 5.0',                             # 4 subtitle
        '0',                                        # 5 case-sensitive
        '0',                                        # 6 made by the user
        'Słownik angielsko-polski',                 # 7 dictionary caption
        'eng_34',                                   # 8 base code
        'nagrania\\ang ',                           # 9 recordings directory
        'Zespół Zavrotel',                          # 10 author
        'Baza demonstracyjna',                      # 11 note
        '6',                                        # 12 translation language
        '1',                                        # 13 sentence mode
        '40001',                                    # 14 first Id of user entries
        '49999',                                    # 15 last Id of user entries
        '1',                                        # 16 charset index: ANSI
        '0',                                        # 17 kept value
        '1',                                        # 18 put the recordings drive in front
    ], verbs_without_to=True),
    DemoBase('niem_1234', 'niem', 'n', 2, 'German', 'äöüÄÖÜß', 'cp1252', [
        'Niemiecki \u2013 słownictwo podstawowe',  # 1 title
        '2',                                        # 2 course language: German
        '1',                                        # 3 plural exercises
        'Zavrotel 5.0',                             # 4 subtitle
        '1',                                        # 5 case-sensitive (nouns are capitalised)
        '0',                                        # 6 made by the user
        'Słownik niemiecko-polski',                 # 7 dictionary caption
        'niem_1234',                                # 8 base code
        'nagrania\\niem ',                          # 9 recordings directory
        'Zespół Zavrotel',                          # 10 author
        'Baza demonstracyjna',                      # 11 note
        '6',                                        # 12 translation language
        '1',                                        # 13 sentence mode
        '40001',                                    # 14 first Id of user entries
        '49999',                                    # 15 last Id of user entries
        '1',                                        # 16 charset index: ANSI (Western European)
        '0',                                        # 17 kept value
        '1',                                        # 18 put the recordings drive in front
    ], articles=('der', 'die', 'das')),
]

# The dictionary's profile, one value a line (lines 5 and 7 are not read).
DICTIONARY_PROFILE = [
    'Zavrotel \u2013 słownik angielsko-polski',  # 1 title
    '1',                                         # 2 course language: English
    '1',                                         # 3
    'Zavrotel 5.0',                              # 4 subtitle
    '0',                                         # 5
    '0',                                         # 6
    '0',                                         # 7
    'Słownik angielsko-polski',                  # 8 window caption
]
# Search options: in foreign texts, in meanings, not whole fields only, letter case counts.
DICTIONARY_SEARCH_OPTIONS = ['1', '1', '0', '0']
# The user's comments on words of the profile's base: Id and comment.
DICTIONARY_COMMENTS = [
    (1, 'house \u2013 budynek, home \u2013 dom rodzinny'),
    (28, 'to samo co shut'),
    (56, 'full English breakfast \u2013 śniadanie na ciepło'),
    (178, 'zawsze bez liczby mnogiej: do your homework'),
]
# The grammar marker written before the meaning of a word of each class (other classes
# have none); the markers of past forms may follow a meaning.
CLASS_MARKERS = {1: '[1]', 2: '[2]', 3: '[3]', 6: '[6]'}
MEANING_MARKERS = {'[7]', '[8]'}
DICTIONARY_CAPACITY = 15000

# Code page of each course language's replacement pairs (the code page its bases use).
PAIR_CODE_PAGES = {1: 'cp1250', 2: 'cp1252', 3: 'cp1252', 4: 'cp1252', 5: 'cp1252', 6: 'cp1251'}

WORD_CLASSES = {1, 2, 3, 4, 6}
# Characters with a meaning of their own in the entry files or in the lesson's text layout.
RESERVED = set('=|#<>@^%\t')
MAX_EDIT = 100        # longest text the entry editor accepts in a field
# The lesson's gap sentence has boxes for three gaps; the sentence-choice question
# joins the texts of the first two.
MAX_GAPS = 2

# Built-in exercises (cw<l>_s.txt): one per group and level for these levels, when the
# group has at least EXERCISE_MIN_ITEMS entries of the kind at that level.
EXERCISE_LEVELS = (1, 2)
EXERCISE_MIN_ITEMS = 3
MAX_EXERCISE_ITEMS = 300   # the exercise list holds no more
MAX_EXERCISE_TITLE = 65    # the exercise-info record keeps no more
# Field 1 of an exercise line: "7" words, any other value sentences; the code's first
# character tells them apart too (user exercises begin with "2").
WORD_EXERCISE = ('7', '1', 'słówka')
SENTENCE_EXERCISE = ('8', '3', 'zdania')

# Bonus slots: kind words of the header's second line.
BONUS_KINDS = {'sent1': 1, 'zd1': 2, 'zd2': 3, 'koj': 4}
MAX_BONUS_SENTENCES = 200
MAX_BONUS_PICTURES = 300
# The folder of each picture set's pictures in the base directory (the first two
# characters of a picture's key), and the shapes and motifs the look generator draws.
PICTURE_SET_FOLDERS = {'zd1': '01', 'zd2': '02'}
PICTURE_SHAPES = ('01', '02', '03')
PICTURE_MOTIFS = tuple('%02d' % n for n in range(1, 10))
BONUS_SLOTS = range(1, 8)

errors = []


def error(where, text):
    errors.append('%s: %s' % (where, text))


def read_table(path, width):
    rows = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            fields = line.split('|')
            where = '%s:%d' % (os.path.relpath(path, ROOT), number)
            if len(fields) != width:
                error(where, 'expected %d fields, found %d' % (width, len(fields)))
                continue
            for value in fields:
                if value != value.strip() or '  ' in value:
                    error(where, 'blanks around or doubled in %r' % value)
            rows.append((where, fields))
    return rows


def check_text(where, name, value, *, letters=None, reserved=RESERVED, limit=MAX_EDIT,
               required=False):
    """letters: None for any text of Windows-1250 (Polish), else the text is printable
    ASCII and these letters (a foreign text of a base), each with the same byte in
    Windows-1250 and in the base's code page."""
    if required and not value:
        error(where, '%s is empty' % name)
    bad = sorted(set(value) & reserved)
    if bad:
        error(where, '%s holds reserved characters %r' % (name, ''.join(bad)))
    if letters is not None:
        others = sorted(set(c for c in value if not 32 <= ord(c) <= 126 and c not in letters))
        if others:
            error(where, '%s holds characters other than ASCII%s: %r'
                  % (name, ' and ' + letters if letters else '', ''.join(others)))
    try:
        value.encode(POLISH_CP)
    except UnicodeEncodeError:
        error(where, '%s cannot be written in Windows-1250: %r' % (name, value))
    if len(value) > limit:
        error(where, '%s is longer than %d characters' % (name, limit))


def check_letters(base):
    """The letters a base allows are written with the same bytes in both code pages."""
    for c in base.letters:
        try:
            same = c.encode(POLISH_CP) == c.encode(base.code_page)
        except UnicodeEncodeError:
            same = False
        if not same:
            error(base.code, 'letter %r differs between Windows-1250 and %s' % (c, base.code_page))


def check_list(where, name, value, parts=None):
    """A "/"-separated list: no empty parts, no blanks around the parts."""
    if not value:
        return []
    items = value.split('/')
    for item in items:
        if not item or item != item.strip():
            error(where, 'bad part %r in %s' % (item, name))
    if parts is not None and len(items) != parts:
        error(where, '%s should have %d parts, has %d' % (name, parts, len(items)))
    if len(set(items)) != len(items):
        error(where, '%s repeats a part' % name)
    return items


# ---------------------------------------------------------------- entry lines

def prefix(group, entry_id, level, word_class):
    return '%02d %d%05d %d%d' % (group, ORIGIN, entry_id, level, word_class)


def word_line(e):
    return (prefix(e['group'], e['id'], e['level'], e['class']) + ' ' + e['foreign']
            + ' = ' + e['meaning'] + ' =' + e['plural'] + '= ' + e['synonyms'] + '= '
            + e['comment'] + ' =' + recording(e) + ' =' + '' + ' =' + e['hint'] + '= n = =')


def sentence_line(e):
    return (prefix(e['group'], e['id'], e['level'], e['class']) + ' ' + e['foreign']
            + ' = ' + e['meaning'] + ' =' + e['translation'] + '= ' + e['synonyms'] + '= '
            + e['comment'] + ' =' + recording(e) + ' =' + '' + ' =' + e['options'] + '= z = '
            + e['second'] + ' =')


def question_line(e):
    return (prefix(e['group'], e['id'], e['level'], e['class']) + ' ' + e['foreign']
            + ' = ' + e['meaning'] + ' =' + e['translation'] + '= ' + e['synonyms'] + '= '
            + e['comment'] + ' =' + recording(e) + ' =' + '' + ' =' + e['hint'] + '= q ='
            + e['second'] + ' =')


def field(line, n):
    """Field n of an "="-separated line: text between the (n-1)-th and n-th "=", trimmed."""
    parts = line.split('=')
    if n >= len(parts):          # no closing "=": empty
        return ''
    return parts[n - 1].strip()


def parse_entry_line(line):
    """Reads one entry line the way the trainer reads it (trimmed line, fixed columns)."""
    line = line.strip(' ')
    if len(line) < 12:
        raise ValueError('line shorter than 12 characters')
    if line[2] != ' ' or line[9] != ' ' or line[12] != ' ':
        raise ValueError('columns 3, 10 and 13 must be blank')
    if not (line[0:2].isdigit() and line[3].isdigit() and line[4:9].isdigit()
            and line[10].isdigit() and line[11].isdigit()):
        raise ValueError('group, origin, Id, level and class must be digits')
    first = line.index('=')
    if line[first - 1] != ' ':
        raise ValueError('no blank before the first "="')
    entry = {
        'group': int(line[0:2]), 'origin': int(line[3]), 'id': int(line[4:9]),
        'level': int(line[10]), 'class': int(line[11]),
        'foreign': line[13:first - 1].strip(),
    }
    names = {2: 'meaning', 3: 'field3', 4: 'synonyms', 5: 'comment', 6: 'recording',
             7: 'recording2', 8: 'field8', 9: 'kind', 10: 'second'}
    for n, name in names.items():
        entry[name] = field(line, n)
    if entry['origin'] in (0, 2) and entry['recording'] in ('', '0'):
        entry['recording'] = ''
    return entry


def verify_line(where, line, e, kind):
    if '\t' in line or line != line.strip(' ') or '\r' in line or '\n' in line:
        error(where, 'tab, edge blank or line break in the written line')
    try:
        got = parse_entry_line(line)
    except ValueError as exc:
        error(where, 'written line does not read back: %s' % exc)
        return
    want = {'group': e['group'], 'origin': ORIGIN, 'id': e['id'], 'level': e['level'],
            'class': e['class'], 'foreign': e['foreign'], 'meaning': e['meaning'],
            'synonyms': e['synonyms'], 'comment': e['comment'], 'recording': recording(e),
            'recording2': '', 'kind': kind}
    if kind == 'n':
        want.update(field3=e['plural'], field8=e['hint'], second='')
    elif kind == 'z':
        want.update(field3=e['translation'], field8=e['options'], second=e['second'])
    else:
        want.update(field3=e['translation'], field8=e['hint'], second=e['second'])
    for key, value in want.items():
        if got[key] != value:
            error(where, 'field %s reads back as %r, expected %r' % (key, got[key], value))


# ---------------------------------------------------------------- sources

def load_groups(base):
    groups = collections.OrderedDict()
    for where, f in read_table(os.path.join(base.src, 'groups.txt'), 4):
        number, title, name, name2 = f
        if not number.isdigit() or not 1 <= int(number) <= 99:
            error(where, 'bad group number %r' % number)
            continue
        if int(number) in groups:
            error(where, 'group %s twice' % number)
        check_text(where, 'title', title, letters='', required=True)
        check_text(where, 'name', name, required=True)
        check_text(where, 'name2', name2)
        groups[int(number)] = (title, name, name2)
    if 99 not in groups:
        error(base.code + '/groups.txt', 'group 99 (the user\'s own entries) is missing')
    return groups


def common_columns(where, f, groups, classes):
    entry_id, group, level, word_class = f[0:4]
    ok = True
    if len(entry_id) != 5 or not entry_id.isdigit() or int(entry_id) < 1:
        error(where, 'Id must be five digits, at least 00001: %r' % entry_id)
        ok = False
    if not group.isdigit() or int(group) not in groups or int(group) == 99:
        error(where, 'unknown group %r' % group)
        ok = False
    if level not in ('1', '2', '3', '4'):
        error(where, 'level must be 1 to 4: %r' % level)
        ok = False
    if not word_class.isdigit() or int(word_class) not in classes:
        error(where, 'bad class %r' % word_class)
        ok = False
    return ok


def check_noun(where, e, base):
    """A noun of a language with articles: "der Tisch" with the plural "Tische"."""
    article = e['foreign'].split(' ', 1)[0]
    if article not in base.articles or ' ' not in e['foreign']:
        error(where, 'a noun begins with its article (%s)' % ', '.join(base.articles))
    if not e['plural']:
        error(where, 'a noun has its plural')
    elif e['plural'].split(' ', 1)[0].lower() in base.articles:
        error(where, 'the plural is written without its article')


def load_words(base, groups):
    words = []
    letters = base.letters
    for where, f in read_table(os.path.join(base.src, 'words.txt'), 10):
        if not common_columns(where, f, groups, WORD_CLASSES):
            continue
        e = dict(where=where, id=int(f[0]), group=int(f[1]), level=int(f[2]), **{'class': int(f[3])},
                 foreign=f[4], meaning=f[5], plural=f[6], synonyms=f[7], comment=f[8], hint=f[9])
        check_text(where, '%s word' % base.language, e['foreign'], letters=letters, required=True)
        check_text(where, 'meaning', e['meaning'], required=True)
        check_text(where, 'plural', e['plural'], letters=letters)
        check_text(where, 'alternatives', e['synonyms'], letters=letters)
        check_text(where, 'comment', e['comment'], letters=letters)
        check_text(where, 'hint', e['hint'], letters=letters)
        if e['plural'] and e['class'] != 1:
            error(where, 'only nouns have a plural')
        if base.articles and e['class'] == 1:
            check_noun(where, e, base)
        elif base.articles and e['foreign'].split(' ', 1)[0] in base.articles:
            error(where, 'only nouns begin with an article (the article question takes them)')
        if (base.verbs_without_to and e['class'] == 3
                and e['foreign'].lower().startswith('to ')):
            error(where, 'write verbs without "to" (the trainer accepts the "to" form itself)')
        for alt in check_list(where, 'alternatives', e['synonyms']):
            if alt == e['foreign']:
                error(where, 'an alternative repeats the word')
        words.append(e)
    return words


def marked_parts(where, text):
    """The texts between the pairs of "<" ">" marks (one or two); errors for anything else."""
    parts = []
    rest = text
    while '<' in rest or '>' in rest:
        opening, closing = rest.find('<'), rest.find('>')
        if opening < 0 or closing < opening or '<' in rest[opening + 1:closing]:
            error(where, 'the "<" and ">" marks of a sentence must come in pairs')
            return None
        parts.append(rest[opening + 1:closing])
        rest = rest[closing + 1:]
    if not 1 <= len(parts) <= MAX_GAPS:
        error(where, 'a sentence needs one or %d parts marked with "<" and ">"' % MAX_GAPS)
        return None
    for inner in parts:
        if not inner or inner != inner.strip():
            error(where, 'a marked part is empty or has blanks at its edges')
    return parts


def check_gap_sentence(where, e):
    """The gaps, their alternatives (a list for each gap, separated by "#") and the wrong
    options of the sentence-choice question (one text for each gap, joined by "...")."""
    gaps = marked_parts(where, e['foreign'])
    options = check_list(where, 'wrong options', e['options'], parts=3)
    lists = e['synonyms'].split('#') if e['synonyms'] else []
    alternatives = [check_list(where, 'gap alternatives', part) if part else []
                    for part in lists]
    if gaps is None:
        return
    if len(lists) > len(gaps):
        error(where, 'more lists of gap alternatives than gaps')
    for gap, accepted in zip(gaps, alternatives):
        if gap in accepted:
            error(where, 'the marked text %r is also among its alternatives' % gap)
    for option in options:
        texts = [t.strip() for t in option.split('...')]
        if len(texts) != len(gaps) or not all(texts):
            error(where, 'wrong option %r needs one text for each of the %d gaps'
                  % (option, len(gaps)))
            continue
        if texts == gaps:
            error(where, 'the marked text is also among the options')
        for text, accepted in zip(texts, alternatives):
            if len(gaps) == 1 and text in accepted:
                error(where, 'wrong option %r is an accepted alternative' % option)


def load_sentences(base, groups):
    entries = []
    letters = base.letters
    for where, f in read_table(os.path.join(base.src, 'sentences.txt'), 12):
        kind = f[3]
        if kind not in ('z', 'q'):
            error(where, 'kind must be z or q')
            continue
        word_class = '5' if kind == 'z' else '4'
        if not common_columns(where, f[0:3] + [word_class], groups, {4, 5}):
            continue
        e = dict(where=where, id=int(f[0]), group=int(f[1]), level=int(f[2]), kind=kind,
                 **{'class': int(word_class)}, foreign=f[4], meaning=f[5], translation=f[6],
                 synonyms=f[7], comment=f[8], second=f[10],
                 links=[w.strip() for w in f[11].split(',') if w.strip()])
        reserved_foreign = RESERVED - set('<>') if kind == 'z' else RESERVED
        check_text(where, '%s text' % base.language, e['foreign'], letters=letters,
                   required=True, reserved=reserved_foreign)
        check_text(where, 'field 2', e['meaning'], required=True)
        check_text(where, 'comment', e['comment'], letters=letters)
        check_text(where, 'second translation', e['second'], limit=200)
        if kind == 'z':
            e['options'] = f[9]
            check_text(where, 'translation', e['translation'], required=True)
            check_text(where, 'wrong options', e['options'], letters=letters, required=True)
            check_text(where, 'gap alternatives', e['synonyms'], letters=letters,
                       reserved=RESERVED - set('#'))
            check_gap_sentence(where, e)
            if not e['links']:
                error(where, 'a sentence needs at least one linked word')
        else:
            e['hint'] = f[9]
            check_text(where, 'answer', e['meaning'], letters=letters, required=True)
            check_text(where, 'question in Polish', e['translation'], required=True)
            check_text(where, 'hint', e['hint'], letters=letters)
            if e['synonyms']:
                error(where, 'a question-and-answer item has no alternatives')
            if '<' in e['foreign'] or '>' in e['foreign']:
                error(where, 'a question has no marks')
        entries.append(e)
    return entries


def load_pairs(language):
    path = os.path.join(SRC, 'ss', 'ss_%d.txt' % language)
    pairs = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            where = '%s:%d' % (os.path.relpath(path, ROOT), number)
            if line.count('=') != 1:
                error(where, 'a pair is one "=" between two texts')
                continue
            left, right = line.split('=')
            if not left or not right or left != left.strip() or right != right.strip():
                error(where, 'empty side or blanks around "="')
            if left == right:
                error(where, 'both sides are the same')
            try:
                line.encode(PAIR_CODE_PAGES[language])
            except UnicodeEncodeError:
                error(where, 'cannot be written in %s' % PAIR_CODE_PAGES[language])
            pairs.append(line)
    if len(pairs) > 30:
        error(path, 'more than 30 pairs; the trainer reads only the first 30')
    if len(set(pairs)) != len(pairs):
        error(path, 'a pair is listed twice')
    return pairs


def load_cards(base, name):
    """Sentence cards of a sentence slot: foreign sentence|Polish translation|note."""
    cards = []
    for where, f in read_table(os.path.join(base.src, name), 3):
        sentence, polish, note = f
        check_text(where, '%s sentence' % base.language, sentence, letters=base.letters,
                   required=True)
        check_text(where, 'translation', polish, required=True)
        check_text(where, 'note', note)
        cards.append((where, sentence, polish, note))
    if not cards:
        error(name, 'a sentence slot without cards')
    if len(cards) > MAX_BONUS_SENTENCES:
        error(name, 'more than %d cards; the trainer reads only the first %d'
              % (MAX_BONUS_SENTENCES, MAX_BONUS_SENTENCES))
    if len(set(c[1] for c in cards)) != len(cards):
        error(name, 'a sentence is listed twice')
    return cards


def load_pictures(base, name, folder):
    """Pictures of a picture slot: key|caption. The key "SSFFMM" names the picture file
    db/<code>/SS/FF/FFMM.jpg, which the look generator draws at build time: SS is the
    set's folder, FF the shape (01 landscape, 02 upright, 03 wide) and MM the motif
    (01 to 09, see assets/lookgen/bonus_look.h)."""
    pictures = []
    for where, f in read_table(os.path.join(base.src, name), 2):
        key, caption = f
        if (len(key) != 6 or not key.isdigit() or key[:2] != folder
                or key[2:4] not in PICTURE_SHAPES or key[4:6] not in PICTURE_MOTIFS):
            error(where, 'key must be %s, a shape of %s and a motif of %s: %r'
                  % (folder, '/'.join(PICTURE_SHAPES), '/'.join(PICTURE_MOTIFS), key))
            continue
        check_text(where, 'caption', caption, required=True)
        pictures.append((where, key, caption))
    if not pictures:
        error(name, 'a picture slot without pictures')
    if len(pictures) > MAX_BONUS_PICTURES:
        error(name, 'more than %d pictures' % MAX_BONUS_PICTURES)
    if len(set(p[1][2:] for p in pictures)) != len(pictures):
        error(name, 'two keys name the same picture file')
    return pictures


def load_bonus(base):
    slots = []
    for where, f in read_table(os.path.join(base.src, 'bonus.txt'), 5):
        number, title, kind, data, interval = f
        if not number.isdigit() or int(number) not in BONUS_SLOTS:
            error(where, 'slot must be 1 to 7: %r' % number)
            continue
        if kind not in BONUS_KINDS:
            error(where, 'kind must be one of %s' % ', '.join(sorted(BONUS_KINDS)))
            continue
        check_text(where, 'title', title, required=True)
        if not interval.isdigit() or int(interval) < 1:
            error(where, 'interval must be a whole number of at least 1: %r' % interval)
            continue
        if kind == 'koj':
            if data:
                error(where, 'the matching game has no data file')
        elif not data:
            error(where, 'kind %s needs a data file' % kind)
        if data:
            check_text(where, 'data file', data, letters='')
            if (not data.endswith('.txt') or '/' in data or '\\' in data or ' ' in data
                    or data in generated_names(base) or data.lower().startswith('b')
                    and data[1:2].isdigit()):
                error(where, 'data file must be a plain ".txt" name of its own: %r' % data)
        slot = dict(where=where, number=int(number), title=title, kind=kind, data=data,
                    interval=int(interval))
        if kind == 'sent1':
            slot['cards'] = load_cards(base, data)
        if kind in ('zd1', 'zd2'):
            slot['pictures'] = load_pictures(base, data, PICTURE_SET_FOLDERS[kind])
        slots.append(slot)
    numbers = collections.Counter(s['number'] for s in slots)
    for number, count in numbers.items():
        if count > 1:
            error(base.code + '/bonus.txt', 'slot %d defined %d times' % (number, count))
    datas = collections.Counter(s['data'] for s in slots if s['data'])
    for data, count in datas.items():
        if count > 1:
            error(base.code + '/bonus.txt', 'data file %s used by %d slots' % (data, count))
    return slots


# ---------------------------------------------------------------- exercises and bonus output

def exercise_lines(base, groups, words, sentences):
    """The built-in exercise file: kind=code=title=Id=Id..."""
    lines = []
    for group, (_, name, _) in groups.items():
        if group == 99:
            continue
        for (kind, first, noun), entries in ((WORD_EXERCISE, words),
                                             (SENTENCE_EXERCISE, [e for e in sentences
                                                                  if e['kind'] == 'z'])):
            for level in EXERCISE_LEVELS:
                ids = sorted(e['id'] for e in entries
                             if e['group'] == group and e['level'] == level)
                if len(ids) < EXERCISE_MIN_ITEMS:
                    continue
                code = '%s%02d-%d' % (first, group, level)
                title = '%s \u2013 %s, poziom %d' % (name, noun, level)
                line = '%s=%s=%s' % (kind, code, title) + ''.join('=%05d' % i for i in ids)
                verify_exercise_line(base, line, kind, code, title, group, level, ids)
                lines.append(line)
    codes = collections.Counter(field(line, 2).lower() for line in lines)
    for code, count in codes.items():
        if count > 1:
            error(base.exercise_file(), 'code %s used %d times' % (code, count))
    return lines


def verify_exercise_line(base, line, kind, code, title, group, level, ids):
    """Reads an exercise line back as the trainer's exercise loader and info table do."""
    where = '%s %s' % (base.exercise_file(), code)
    check_text(where, 'title', title, required=True, limit=MAX_EXERCISE_TITLE)
    if len(ids) > MAX_EXERCISE_ITEMS:
        error(where, 'more than %d items' % MAX_EXERCISE_ITEMS)
    if line.split('=')[0] != kind or field(line, 2) != code or field(line, 3) != title:
        error(where, 'kind, code or title do not read back')
    if code[0] == '2' or code[1:3] != '%02d' % group or code[4] != str(level):
        error(where, 'code must be a built-in code with the group at 2-3, the level at 5')
    third = -1
    for _ in range(3):
        third = line.find('=', third + 1)
    items = line[third:]
    got = []
    while items:
        chunk, items = items[:6], items[6:]
        if len(chunk) != 6 or not chunk[1:].isdigit():
            error(where, 'item %r is not a separator and five digits' % chunk)
            return
        got.append(int(chunk[1:]))
    if got != ids:
        error(where, 'the items do not read back as the Ids')


def bonus_files(slots):
    """Header files b<n>.txt and the card files of the sentence slots."""
    files = {}
    for s in slots:
        header = [s['title'], s['kind'], s['data'], str(s['interval'])]
        files['b%d.txt' % s['number']] = header
        if 'cards' in s:
            lines = []
            for where, sentence, polish, note in s['cards']:
                line = '%s==%s=%s=' % (sentence, polish, note)
                got = line.strip()
                if (len(got) < 6 or got.split('=')[0].strip() != sentence
                        or [field(got, n) for n in (2, 3, 4)] != ['', polish, note]):
                    error(where, 'card does not read back: %r' % line)
                lines.append(line)
            files[s['data']] = lines
        if 'pictures' in s:
            lines = []
            for where, key, caption in s['pictures']:
                line = '%s===%s=' % (key, caption)
                got = line.strip()
                if len(got) < 6 or got.split('=')[0].strip() != key or field(got, 4) != caption:
                    error(where, 'picture does not read back: %r' % line)
                lines.append(line)
            files[s['data']] = lines
    return files


# ---------------------------------------------------------------- the dictionary's files

def load_dictionary_words(base, groups):
    """Words of the dictionary that the base does not hold:
    Id|group|level|class|foreign|meaning|plural|comment."""
    words = []
    letters = base.letters
    for where, f in read_table(os.path.join(base.src, 'dictionary.txt'), 8):
        if not common_columns(where, f, groups, WORD_CLASSES):
            continue
        e = dict(where=where, id=int(f[0]), group=int(f[1]), level=int(f[2]),
                 **{'class': int(f[3])}, foreign=f[4], meaning=f[5], plural=f[6],
                 synonyms='', comment=f[7])
        check_text(where, '%s word' % base.language, e['foreign'], letters=letters, required=True)
        check_text(where, 'meaning', e['meaning'], required=True)
        check_text(where, 'plural', e['plural'], letters=letters)
        check_text(where, 'comment', e['comment'], letters=letters)
        if e['plural'] and e['class'] != 1:
            error(where, 'only nouns have a plural')
        if base.articles and e['class'] == 1:
            check_noun(where, e, base)
        check_meaning_markers(where, e['meaning'])
        words.append(e)
    return words


def check_meaning_markers(where, meaning):
    """A meaning of the sources holds no class marker (it is added) and only the markers of
    past forms, each a token of its own."""
    for token in meaning.split(' '):
        if ('[' in token or ']' in token) and token not in MEANING_MARKERS:
            error(where, 'the meaning may hold only the markers %s, each between blanks: %r'
                  % (', '.join(sorted(MEANING_MARKERS)), token))


def dictionary_meaning(e):
    marker = CLASS_MARKERS.get(e['class'])
    return marker + ' ' + e['meaning'] if marker else e['meaning']


def alphabetical(text):
    """Sort key of a foreign text: letter case and accents left out (ä as a, ß as ss)."""
    plain = ''.join(c for c in unicodedata.normalize('NFD', text)
                    if not unicodedata.combining(c))
    return (plain.casefold(), text)


def dictionary_word_line(e, recording_number, trainer_base):
    # One blank between the foreign text and the first "=": the dictionary reads a word up
    # to two characters before it.
    return (prefix(e['group'], e['id'], e['level'], e['class']) + ' ' + e['foreign'] + ' ='
            + dictionary_meaning(e) + '=' + e['plural'] + '=' + e['synonyms'] + '='
            + e['comment'] + '=' + recording_number + '=0=' + str(trainer_base) + '=')


def sentence_text(e):
    """The foreign text of a sentence without the marks of its gaps."""
    return e['foreign'].replace('<', '').replace('>', '') if e['kind'] == 'z' else e['foreign']


def dictionary_sentence_line(e):
    return (prefix(e['group'], e['id'], e['level'], e['class']) + ' ' + sentence_text(e) + ' ='
            + e['meaning'] + '=' + e['translation'] + '==' + e['comment'] + '=0='
            + recording(e) + '==')


def parse_dictionary_line(line, word):
    """Reads a line of the dictionary's word (word=True) or sentence file as the dictionary
    does: the foreign text from column 14 up to two characters (word file) or one character
    (sentence file) before the first "=", then fields 2 to 8."""
    line = line.strip(' ')
    if len(line) < 14 or line[2] != ' ' or line[9] != ' ' or line[12] != ' ':
        raise ValueError('too short, or columns 3, 10 and 13 not blank')
    if not (line[0:2].isdigit() and line[3].isdigit() and line[4:9].isdigit()
            and line[10].isdigit() and line[11].isdigit()):
        raise ValueError('group, origin, Id, level and class must be digits')
    if line.count('=') < 8:
        raise ValueError('fewer than 8 "="')
    first = line.index('=')
    got = {'group': int(line[0:2]), 'origin': int(line[3]), 'id': int(line[4:9]),
           'level': int(line[10]), 'class': int(line[11]),
           'foreign': line[13:first - 1 if word else first].strip()}
    for n in range(2, 9):
        got[n] = field(line, n)
    return got


def verify_dictionary_line(where, line, word, want):
    if '\t' in line or '\r' in line or '\n' in line or line != line.strip(' '):
        error(where, 'tab, edge blank or line break in the written dictionary line')
    try:
        got = parse_dictionary_line(line, word)
    except ValueError as exc:
        error(where, 'dictionary line does not read back: %s' % exc)
        return
    for key, value in want.items():
        if got[key] != value:
            error(where, 'dictionary field %s reads back as %r, expected %r'
                  % (key, got[key], value))


def dictionary_files(base, groups, words, sentences):
    """The dictionary's word and sentence files of the base's language."""
    extra = load_dictionary_words(base, groups)
    taken = {e['id'] for e in words + sentences}
    low, high = int(base.parameters[13]), int(base.parameters[14])
    for e in extra:
        if e['id'] in taken:
            error(e['where'], 'Id %05d is the base\'s; a dictionary word has an Id of its own'
                  % e['id'])
        if low <= e['id'] <= high:
            error(e['where'], 'Id lies in the range kept for the user\'s entries')
    for key in ('foreign', 'meaning'):
        seen = collections.Counter(e[key] for e in words + extra)
        for value, count in seen.items():
            if count > 1:
                error(base.code + '/dictionary.txt', '%s %r appears %d times' % (key, value, count))
    ids = collections.Counter(e['id'] for e in extra)
    for entry_id, count in ids.items():
        if count > 1:
            error(base.code + '/dictionary.txt', 'Id %05d is used %d times' % (entry_id, count))

    entries = ([(e, recording(e), base.trainer_base) for e in words]
               + [(e, '0', 0) for e in extra])
    entries.sort(key=lambda entry: alphabetical(entry[0]['foreign']))
    word_lines = []
    for e, recording_number, trainer_base in entries:
        line = dictionary_word_line(e, recording_number, trainer_base)
        verify_dictionary_line(e['where'], line, True, {
            'origin': ORIGIN, 'id': e['id'], 'foreign': e['foreign'],
            2: dictionary_meaning(e), 3: e['plural'], 6: recording_number, 7: '0',
            8: str(trainer_base)})
        word_lines.append(line)

    sentence_lines = []
    for e in sentences:
        line = dictionary_sentence_line(e)
        verify_dictionary_line(e['where'], line, False, {
            'origin': ORIGIN, 'id': e['id'], 'foreign': sentence_text(e), 2: e['meaning'],
            3: e['translation'], 7: recording(e)})
        sentence_lines.append(line)
    # A sentence with the Id of a word would hide the word in the search results.
    word_ids = {e['id'] for e, _, _ in entries}
    for e in sentences:
        if e['id'] in word_ids:
            error(e['where'], 'a sentence of the dictionary has the Id of one of its words')
    if len(word_lines) + len(sentence_lines) > DICTIONARY_CAPACITY:
        error(base.code, 'the dictionary reads at most %d entries' % DICTIONARY_CAPACITY)

    files = {
        os.path.join(DEMO, base.dictionary_word_file()): encode_lines(word_lines, POLISH_CP),
        os.path.join(DEMO, base.dictionary_sentence_file()): encode_lines(sentence_lines,
                                                                          POLISH_CP),
    }
    return files, len(extra)


def dictionary_program_files(bases_words):
    """The dictionary's profile, search options and user comments. bases_words: the words
    of each base by course language."""
    where = 'zavr_50_slow.txt'
    if len(DICTIONARY_PROFILE) != 8:
        error(where, 'the dictionary profile has 8 lines')
    for value in DICTIONARY_PROFILE:
        check_text(where, 'profile line', value)
    language = int(DICTIONARY_PROFILE[1])
    if language not in bases_words:
        error(where, 'no demo base of course language %d' % language)
    words = {e['id'] for e in bases_words.get(language, [])}
    lines = []
    for entry_id, comment in DICTIONARY_COMMENTS:
        check_text('kom_user.txt', 'comment', comment, required=True)
        if entry_id not in words:
            error('kom_user.txt', 'Id %d is no word of the profile\'s base' % entry_id)
        lines.append('%d=%s' % (entry_id, comment))
    return {
        os.path.join(DEMO, 'zavr_50_slow.txt'): encode_lines(DICTIONARY_PROFILE, POLISH_CP),
        os.path.join(DEMO, 'ustaw_s.txt'): encode_lines(DICTIONARY_SEARCH_OPTIONS, POLISH_CP),
        os.path.join(DEMO, 'kom_user.txt'): encode_lines(lines, POLISH_CP),
    }


# ---------------------------------------------------------------- output

def encode_lines(lines, code_page):
    return b''.join(line.encode(code_page) + b'\r\n' for line in lines)


def generated_names(base):
    """Files of the base directory written from the other sources."""
    return {'zavr_s.txt', base.word_file(), base.sentence_file(), 'gt_s.txt',
            base.link_file(), base.exercise_file(), 'sbusr.txt'}


def build_base(base):
    check_letters(base)
    groups = load_groups(base)
    words = load_words(base, groups)
    sentences = load_sentences(base, groups)
    bonus = load_bonus(base)

    ids = collections.Counter(e['id'] for e in words + sentences)
    for entry_id, count in ids.items():
        if count > 1:
            error(base.code + ' Ids', 'Id %05d is used %d times' % (entry_id, count))
    low, high = int(base.parameters[13]), int(base.parameters[14])
    for e in words + sentences:
        if low <= e['id'] <= high:
            error(e['where'], 'Id lies in the range kept for the user\'s entries')
    for key, name in (('foreign', '%s word' % base.language), ('meaning', 'meaning')):
        seen = collections.Counter(e[key] for e in words)
        for value, count in seen.items():
            if count > 1:
                error(base.code + ' words', '%s %r appears %d times' % (name, value, count))

    by_foreign = {e['foreign']: e for e in words}
    links = []
    for e in sentences:
        for w in e['links']:
            if w not in by_foreign:
                error(e['where'], 'linked word %r is not in the word list' % w)
                continue
            links.append((by_foreign[w]['id'], e['id']))
    if len(set(links)) != len(links):
        error(base.code + ' links', 'a link is listed twice')
    links.sort()

    files = {}
    lines = []
    for e in words:
        line = word_line(e)
        verify_line(e['where'], line, e, 'n')
        lines.append(line)
    files[base.file(base.word_file())] = encode_lines(lines, POLISH_CP)

    lines = []
    for e in sentences:
        line = sentence_line(e) if e['kind'] == 'z' else question_line(e)
        verify_line(e['where'], line, e, e['kind'])
        lines.append(line)
    files[base.file(base.sentence_file())] = encode_lines(lines, POLISH_CP)

    lines = ['%d=1=%s=%s=%s=' % (n, t, name, name2) for n, (t, name, name2) in groups.items()]
    for line in lines:
        if len(line.strip()) < 8:
            error(base.code + ' gt_s.txt', 'line %r is shorter than 8 characters' % line)
    files[base.file('gt_s.txt')] = encode_lines(lines, POLISH_CP)

    lines = ['%05d=%05d=1=' % link for link in links]
    files[base.file(base.link_file())] = encode_lines(lines, POLISH_CP)

    exercises = exercise_lines(base, groups, words, sentences)
    files[base.file(base.exercise_file())] = encode_lines(exercises, POLISH_CP)

    for name, lines in bonus_files(bonus).items():
        files[base.file(name)] = encode_lines(lines, POLISH_CP)

    if len(base.parameters) != 18:
        error(base.code + ' zavr_s.txt', 'the base parameter file has 18 lines')
    if base.parameters[7] != base.code or base.parameters[8] != 'nagrania\\%s ' % base.medium:
        error(base.code + ' zavr_s.txt', 'the base code names the base directory and the '
              'recordings directory its folder on the medium')
    files[base.file('zavr_s.txt')] = encode_lines(base.parameters, POLISH_CP)

    dictionary, dictionary_only = dictionary_files(base, groups, words, sentences)
    files.update(dictionary)

    stats = {
        'words list': words,
        'dictionary': (len(words) + dictionary_only, dictionary_only, len(sentences)),
        'words per group': collections.Counter(e['group'] for e in words),
        'words': len(words),
        'sentences': sum(1 for e in sentences if e['kind'] == 'z'),
        'questions': sum(1 for e in sentences if e['kind'] == 'q'),
        'links': len(links),
        'exercises': (sum(1 for line in exercises if line.startswith(WORD_EXERCISE[0] + '=')),
                      sum(1 for line in exercises if line.startswith(SENTENCE_EXERCISE[0] + '='))),
        'bonus': ['b%d %s%s' % (s['number'], s['kind'],
                                ' (%d cards)' % len(s['cards']) if 'cards' in s
                                else ' (%d pictures)' % len(s['pictures']) if 'pictures' in s
                                else '')
                  for s in sorted(bonus, key=lambda s: s['number'])],
    }
    return files, stats


def build():
    files = {}
    stats = {}
    for base in BASES:
        base_files, stats[base.code] = build_base(base)
        files.update(base_files)
    files.update(dictionary_program_files(
        {int(base.parameters[1]): stats[base.code]['words list'] for base in BASES}))
    pair_counts = {}
    for language, code_page in sorted(PAIR_CODE_PAGES.items()):
        pairs = load_pairs(language)
        pair_counts[language] = len(pairs)
        files[os.path.join(DEMO, 'ss_%d' % language)] = encode_lines(pairs, code_page)
    return files, stats, pair_counts


def main():
    check_only = '--check' in sys.argv[1:]
    files, stats, pair_counts = build()
    if errors:
        for text in errors:
            print('error: ' + text, file=sys.stderr)
        return 1
    stale = []
    for path, data in files.items():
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
    for base in BASES:
        # A header left from a slot that bonus.txt no longer defines would still be read.
        for number in BONUS_SLOTS:
            path = base.file('b%d.txt' % number)
            if path not in files and os.path.exists(path):
                stale.append(os.path.relpath(path, ROOT) + ' (removed)')
                if not check_only:
                    os.remove(path)
        if os.path.exists(base.file('sbusr.txt')):
            print('note: db/%s/sbusr.txt exists; the demo base ships without user entries'
                  % base.code, file=sys.stderr)
        s = stats[base.code]
        groups = s['words per group']
        print('%s words: %d (%s)' % (base.code, s['words'],
                                     ', '.join('%d: %d' % (g, groups[g]) for g in sorted(groups))))
        print('%s sentences: %d, question-and-answer items: %d, links: %d'
              % (base.code, s['sentences'], s['questions'], s['links']))
        print('%s exercises: %d of words, %d of sentences' % ((base.code,) + s['exercises']))
        print('%s bonus slots: %s' % (base.code, ', '.join(s['bonus']) or 'none'))
        print('%s dictionary: %s %d words (%d of its own), %s %d sentences'
              % (base.code, base.dictionary_word_file(), s['dictionary'][0], s['dictionary'][1],
                 base.dictionary_sentence_file(), s['dictionary'][2]))
    print('replacement pairs: ' + ', '.join('ss_%d: %d' % kv for kv in sorted(pair_counts.items())))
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
