// The demo program directory as the build made it, copied for a run of the
// programs, and the repetition records a run left on disk.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <filesystem>
#include <map>
#include <string>

#include "core/logic/repetitions.h"
#include "tests/support/temp_dir.h"

namespace zv::test {

// Copies the demo into the folder, without its users, and makes it the
// program directory of the runs that follow.
inline void UseDemoCopy(const TempDir& dir) {
  std::filesystem::copy(ZV_DEMO_DIR, dir.Path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(dir / "usr.t");
  qputenv("ZAVROTEL_DIR", QByteArray(dir.Path().c_str()));
}

// The records of a repetition file by Id.
inline std::map<int, TRepetitionRecord> RecordsOnDisk(const std::string& file) {
  const std::string bytes = TempDir::Read(file);
  std::map<int, TRepetitionRecord> records;
  for (size_t at = 0; at + kRepetitionRecordSize <= bytes.size(); at += kRepetitionRecordSize) {
    TRepetitionRecord r;
    DecodeRepetitionRecord(reinterpret_cast<const unsigned char*>(bytes.data() + at), r);
    records[r.Id] = r;
  }
  return records;
}

}  // namespace zv::test
