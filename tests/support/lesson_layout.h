// What the lesson screen shows, checked as the learner sees it: the question
// area's texts fit their places and keep clear of the statistics, the verdict
// stands right over the correct answer, each option's number stands on the
// line of its text, and a disabled menu item is drawn greyed. Each check
// returns what is wrong, empty when all is well.
#pragma once

#include <QImage>
#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <map>
#include <vector>

#include "core/ui/image_widgets.h"
#include "lessons/ui/lesson_screen.h"

namespace zv::test {

// The whole text of a label is drawn inside it.
inline bool TextFits(const QLabel* label) {
  if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
  return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
}

// The line a label's text stands on, in its window: the lowest inked row of
// most of the columns it inks (letters below the line are fewer), or, for a
// text with nothing below the line (a number), its lowest inked row.
inline int InkBaseline(QWidget* label, bool nothingBelow = false) {
  QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  std::map<int, int> columns;
  for (int x = 0; x < image.width(); ++x)
    for (int y = image.height() - 1; y >= 0; --y)
      if (qAlpha(image.pixel(x, y)) > 128) {
        ++columns[y];
        break;
      }
  if (columns.empty()) return -1;
  if (nothingBelow) return label->y() + columns.rbegin()->first;
  const auto most = std::max_element(columns.begin(), columns.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return label->y() + most->first;
}

// The lightness of the darkest pixel a widget shows.
inline int DarkestGrey(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

// The options on screen: each number on the line of its option's text.
inline QStringList OptionProblems() {
  QStringList problems;
  for (int i = 1; i <= 4; ++i) {
    if (!Form4->L_Odp[i]->isVisible() || Form4->L_Odp[i]->text().isEmpty()) continue;
    const int number = InkBaseline(Form4->Wyr[i], true), text = InkBaseline(Form4->L_Odp[i]);
    if (std::abs(number - text) > 1)
      problems << QStringLiteral("option %1: its number stands on %2, its text on %3").arg(i).arg(number).arg(text);
  }
  return problems;
}

// The answer area after an answer: the verdict whole and clear of the
// statistics' captions, the correct answer whole and right under it.
inline QStringList AnswerAreaProblems() {
  QStringList problems;
  const QLabel* verdict = Form4->L_Polecenie;
  if (!verdict->isVisible()) return problems;
  if (!TextFits(verdict)) problems << QStringLiteral("the verdict \"%1\" is cut").arg(verdict->text());
  for (const QLabel* label : Form4->findChildren<QLabel*>())
    if (label->isVisible() && label->parentWidget() == Form4 &&
        QStringList{"Dobrze:", QString::fromUtf8("Źle:"), "Wynik:"}.contains(label->text()) &&
        label->geometry().intersects(verdict->geometry()))
      problems << QStringLiteral("the verdict \"%1\" runs over \"%2\"").arg(verdict->text(), label->text());
  const QLabel* answer = Form4->L_Poprawna;
  if (answer->isVisible() && !answer->text().isEmpty()) {
    if (!TextFits(answer)) problems << QStringLiteral("the answer \"%1\" is cut").arg(answer->text());
    const int gap = answer->y() - (verdict->geometry().bottom() + 1);
    if (gap < 0 || gap > 10)
      problems << QStringLiteral("the answer stands %1 pixels below \"%2\"").arg(gap).arg(verdict->text());
  }
  // The verdict, the answer, the hint line and the accept link: none over another.
  std::vector<const QLabel*> lines;
  for (const QLabel* line : {verdict, answer, static_cast<const QLabel*>(Form4->L_Poprawna2),
                             static_cast<const QLabel*>(Form4->K_Zaakceptuj)})
    if (line->isVisible() && !line->text().isEmpty()) lines.push_back(line);
  for (size_t a = 0; a < lines.size(); ++a)
    for (size_t b = a + 1; b < lines.size(); ++b)
      if (lines[a]->geometry().intersects(lines[b]->geometry()))
        problems << QStringLiteral("\"%1\" and \"%2\" overlap").arg(lines[a]->text(), lines[b]->text());
  return problems;
}

// The lesson menu: a disabled item is drawn lighter than an enabled one.
inline QStringList MenuProblems() {
  QStringList problems;
  const int enabled = DarkestGrey(Form4->k_dodaj_komentarz);  // never disabled
  for (TMLabel* item : {Form4->K_Do_kosza, Form4->K_zapomnij, Form4->L_Parametry, Form4->K_Zmien_na})
    if (!item->isEnabled() && DarkestGrey(item) < enabled + 60)
      problems << QStringLiteral("\"%1\" is disabled but not greyed").arg(item->text());
  return problems;
}

}  // namespace zv::test
