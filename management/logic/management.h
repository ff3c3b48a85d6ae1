// The base management units: the base browser's filter, search and
// selection, the entry editor's checks, the question-and-answer import and
// saving a selection as an exercise.
#pragma once
