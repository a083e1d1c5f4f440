#include "model/undo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/files/kfile.h"
#include "host/velkwin.h"
#include "model/model_fixture.h"

using namespace kuvo;
using kuvo_test::Answer_Yes;
using kuvo_test::Messages;
using kuvo_test::Model_Test;
using kuvo_test::Read_Bytes;
using kuvo_test::Write_Bytes;

namespace {

void Set_Mtime(const std::string& path, time_t seconds) {
  struct timespec times[2];
  times[0].tv_sec = seconds;
  times[0].tv_nsec = 0;
  times[1] = times[0];
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

int Wall_Count() { return Get_Objekt_Count(); }

}  // namespace

class UndoTest : public Model_Test {
 protected:
  // One editing operation: snapshot, then a new wall.
  void Operation(int number, const std::string& text = "Wand erzeugen") {
    ASSERT_TRUE(Store_Undo_Snapshot(text));
    Add_Wall(number, 0, number, 3, number);
  }
  std::string Project() const { return component_ + ".INP"; }
};

TEST_F(UndoTest, ElevenOperationsLeaveTenSteps) {
  for (int i = 1; i <= 11; ++i) Operation(i);
  EXPECT_EQ(Get_Undo_Count(), 10);
  EXPECT_EQ(Get_Undo_Slot(), 1);  // slot 0 was written twice
  for (int i = 10; i >= 1; --i) {
    ASSERT_EQ(Undo_Redo(1), 1);
    EXPECT_EQ(Wall_Count(), i);  // the state before operation i + 1
  }
  // The oldest operation cannot be undone any more.
  EXPECT_EQ(Undo_Redo(1), 0);
  EXPECT_EQ(Wall_Count(), 1);
  EXPECT_EQ(Is_Undo_Redo_Possible(), 0);
}

TEST_F(UndoTest, InteractiveUndoOffersRedoUntilTheNextOperation) {
  Operation(1);
  Operation(2, "Wand verschieben");
  EXPECT_EQ(Get_Undo_Redo_Text(), "Rückgängig machen:\nWand verschieben");
  ASSERT_EQ(Undo_Redo(0), 1);  // no redo yet: undo without asking
  EXPECT_EQ(Wall_Count(), 1);
  EXPECT_EQ(Is_Redo_Available(), 1);
  EXPECT_EQ(Get_Undo_Redo_Text(), "Rückgängig machen:\nWand erzeugen\noder Wiederherstellen");
  ASSERT_EQ(Undo_Redo(2), 1);  // redo restores what the undo replaced
  EXPECT_EQ(Wall_Count(), 2);
  EXPECT_EQ(Get_Undo_Count(), 2);
  EXPECT_EQ(Is_Redo_Available(), 0);

  ASSERT_EQ(Undo_Redo(-1), 1);  // negative: interactive undo
  EXPECT_EQ(Is_Redo_Available(), 1);
  Operation(5);  // a new operation discards the redo state
  EXPECT_EQ(Is_Redo_Available(), 0);
  EXPECT_EQ(Get_Undo_Redo_Text().find("Wiederherstellen"), std::string::npos);
  EXPECT_EQ(Undo_Redo(2), 0);
}

TEST_F(UndoTest, UndoWithChoiceOneWritesNoRedoState) {
  Operation(1);
  ASSERT_EQ(Undo_Redo(1), 1);
  EXPECT_EQ(Wall_Count(), 0);
  EXPECT_EQ(Is_Redo_Available(), 0);
  EXPECT_FALSE(std::filesystem::exists(Redo_File_Path()));
  EXPECT_EQ(Get_Undo_Redo_Text(), "");
}

TEST_F(UndoTest, OnlyRedoPossible) {
  Operation(1);
  ASSERT_EQ(Undo_Redo(0), 1);
  EXPECT_EQ(Get_Undo_Redo_Text(), "Wiederherstellen");
  Set_Undo_Redo_Chooser([] { return 2; });
  ASSERT_EQ(Undo_Redo(0), 1);  // both possible would ask; here only redo
  EXPECT_EQ(Wall_Count(), 1);
  Set_Undo_Redo_Chooser([] { return 3; });  // the sheet was left
  Operation(2);
  ASSERT_EQ(Undo_Redo(0), 1);  // no redo: undo without the sheet
  ASSERT_EQ(Undo_Redo(0), 0);  // both possible, the sheet answers 3
  Set_Undo_Redo_Chooser(nullptr);
}

TEST_F(UndoTest, DescriptionIsCutTo87Characters) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "ü";
  ASSERT_TRUE(Store_Undo_Snapshot(text));
  std::string expected = "Rückgängig machen:\n";
  for (int i = 0; i < 87; ++i) expected += "ü";
  EXPECT_EQ(Get_Undo_Redo_Text(), expected);
}

TEST_F(UndoTest, FailedSnapshotWriteDoesNotMoveTheRing) {
  Operation(1);
  Set_Project_Component(dir_ + "/missing/HAUS1");
  EXPECT_FALSE(Store_Undo_Snapshot("Wand löschen"));
  EXPECT_EQ(Get_Undo_Count(), 1);
  EXPECT_EQ(Get_Undo_Slot(), 1);
  EXPECT_EQ(Messages().size(), 1u);
  Set_Project_Component(component_);
  EXPECT_EQ(Get_Undo_Redo_Text(), "Rückgängig machen:\nWand erzeugen");
  ASSERT_EQ(Undo_Redo(1), 1);
  EXPECT_EQ(Wall_Count(), 0);
}

TEST_F(UndoTest, UnreadableSnapshotAnswersFailureAndKeepsTheModel) {
  Operation(1);
  Operation(2);
  std::filesystem::remove(Undo_Snapshot_Path(1));
  EXPECT_EQ(Undo_Redo(0), 0);
  EXPECT_EQ(Wall_Count(), 2);
  EXPECT_EQ(Get_Undo_Count(), 2);
  EXPECT_EQ(Is_Redo_Available(), 0);
  // A damaged snapshot (no project file) is refused the same way.
  Write_Bytes(Undo_Snapshot_Path(1), "Unsinn\n");
  EXPECT_EQ(Undo_Redo(1), 0);
  EXPECT_EQ(Wall_Count(), 2);
  // An unreadable redo state as well.
  std::filesystem::remove(Undo_Snapshot_Path(1));
  Store_Undo_Snapshot("x");
  ASSERT_EQ(Undo_Redo(0), 1);
  std::filesystem::remove(Redo_File_Path());
  EXPECT_EQ(Undo_Redo(2), 0);
  EXPECT_EQ(Is_Redo_Available(), 1);
}

TEST_F(UndoTest, DeleteUndoFilesEmptiesTheRing) {
  Operation(1);
  Operation(2);
  ASSERT_EQ(Undo_Redo(0), 1);
  Delete_Undo_Files();
  for (int i = 0; i < UNDO_SLOTS; ++i) EXPECT_FALSE(std::filesystem::exists(Undo_Snapshot_Path(i)));
  EXPECT_FALSE(std::filesystem::exists(Redo_File_Path()));
  EXPECT_EQ(Is_Undo_Redo_Possible(), 0);
  EXPECT_EQ(Get_Undo_Slot(), 0);
}

// ---------------------------------------------------------------------------
// Crash recovery in the component's folder

class CrashRecoveryTest : public UndoTest {
 protected:
  void SetUp() override {
    UndoTest::SetUp();
    Write_Bytes(Project(), "#BASICS\nalt\n");
    Set_Mtime(Project(), 1000000);
  }
  void Snapshot(int slot, const std::string& content, time_t mtime) {
    Write_Bytes(Undo_Snapshot_Path(slot), content);
    Set_Mtime(Undo_Snapshot_Path(slot), mtime);
  }
  bool Any_Snapshot() const {
    for (int i = 0; i < UNDO_SLOTS; ++i)
      if (std::filesystem::exists(Undo_Snapshot_Path(i))) return true;
    return false;
  }
};

TEST_F(CrashRecoveryTest, NewerSnapshotReplacesTheProjectOnYes) {
  Snapshot(3, "#BASICS\nslot3\n", 1000100);
  Snapshot(7, "#BASICS\nslot7\n", 1000200);  // the newest
  Snapshot(1, "#BASICS\nslot1\n", 900000);
  Answer_Yes() = true;
  Check_Crash_Recovery();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Nachfrage");
  EXPECT_TRUE(Messages()[0].question);
  EXPECT_EQ(Messages()[0].lines[0], "Es existieren noch alte, temporäre UNDO-Sicherungen,");
  EXPECT_EQ(Messages()[0].lines[6], "älteren globalen Sicherung geladen werden?");
  EXPECT_EQ(Read_Bytes(Project()), "#BASICS\nslot7\n");
  EXPECT_FALSE(Any_Snapshot());
  // The file the snapshot replaced stays beside it.
  EXPECT_EQ(Read_Bytes(Project() + ".bak"), "#BASICS\nalt\n");
}

TEST_F(CrashRecoveryTest, AnswerNoKeepsTheProjectAndDeletesSnapshots) {
  Snapshot(2, "#BASICS\nslot2\n", 1000500);
  Answer_Yes() = false;
  Check_Crash_Recovery();
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Read_Bytes(Project()), "#BASICS\nalt\n");
  EXPECT_FALSE(Any_Snapshot());
}

TEST_F(CrashRecoveryTest, SnapshotsNotNewerAreDeletedSilently) {
  Snapshot(0, "#BASICS\nslot0\n", 1000000);  // equal time: not newer
  Snapshot(4, "#BASICS\nslot4\n", 999000);
  Answer_Yes() = true;
  Check_Crash_Recovery();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Read_Bytes(Project()), "#BASICS\nalt\n");
  EXPECT_FALSE(Any_Snapshot());
}

TEST_F(CrashRecoveryTest, EqualTimesTakeTheLowerSlot) {
  Snapshot(6, "#BASICS\nslot6\n", 1000300);
  Snapshot(2, "#BASICS\nslot2\n", 1000300);
  Answer_Yes() = true;
  Check_Crash_Recovery();
  EXPECT_EQ(Read_Bytes(Project()), "#BASICS\nslot2\n");
}

TEST_F(CrashRecoveryTest, WithoutProjectFileAnySnapshotIsNewer) {
  std::filesystem::remove(Project());
  Snapshot(5, "#BASICS\nslot5\n", 1000);
  Answer_Yes() = true;
  Check_Crash_Recovery();
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Read_Bytes(Project()), "#BASICS\nslot5\n");
}

// When the snapshot cannot take the project file's place, neither file is
// lost: the project stays as it was and the snapshots are kept.
TEST_F(CrashRecoveryTest, FailedMoveKeepsProjectAndSnapshot) {
  std::filesystem::remove(Project());
  std::filesystem::create_directory(Project());
  Write_Bytes(Project() + "/inhalt", "x");
  Set_Mtime(Project(), 1000000);
  Snapshot(1, "#BASICS\nslot1\n", 1000100);
  Answer_Yes() = true;
  Check_Crash_Recovery();
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].title, "Fehler");
  EXPECT_TRUE(std::filesystem::is_directory(Project()));
  EXPECT_EQ(Read_Bytes(Undo_Snapshot_Path(1)), "#BASICS\nslot1\n");
}

// The snapshot takes the project file's place as a save does: a project
// file that is a link stays one and its target gets the snapshot; a
// write-protected one is not replaced, and the snapshot stays.
TEST_F(CrashRecoveryTest, TheSnapshotReplacesALinkedFilesTargetAndNoProtectedFile) {
  const std::string real = dir_ + "/REAL.INP";
  std::filesystem::rename(Project(), real);
  std::filesystem::create_symlink("REAL.INP", Project());
  Set_Mtime(real, 1000000);
  Snapshot(4, "#BASICS\nslot4\n", 1000100);
  Answer_Yes() = true;
  Check_Crash_Recovery();
  EXPECT_TRUE(std::filesystem::is_symlink(Project()));
  EXPECT_EQ(Read_Bytes(real), "#BASICS\nslot4\n");
  EXPECT_FALSE(Any_Snapshot());

  Messages().clear();
  ASSERT_EQ(::chmod(real.c_str(), 0444), 0);
  Set_Mtime(real, 1000000);
  Snapshot(5, "#BASICS\nslot5\n", 1000200);
  Check_Crash_Recovery();
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].title, "Fehler");
  EXPECT_EQ(Read_Bytes(real), "#BASICS\nslot4\n");
  EXPECT_EQ(Read_Bytes(Undo_Snapshot_Path(5)), "#BASICS\nslot5\n");
}

TEST_F(CrashRecoveryTest, NoSnapshotsNothingHappens) {
  Check_Crash_Recovery();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Read_Bytes(Project()), "#BASICS\nalt\n");
}

// "Ende" after a save that failed keeps the snapshots: the next start offers
// them, so the engineer's last input is not lost.
TEST_F(UndoTest, EndKeepsSnapshotsWhenTheSaveFailed) {
  Operation(1);
  std::filesystem::create_directory(Project());  // the project file cannot be written
  const bool saved = Save_Project(false);
  EXPECT_FALSE(saved);
  Finish_Undo_Files(saved);
  EXPECT_TRUE(std::filesystem::exists(Undo_Snapshot_Path(0)));
  std::filesystem::remove(Project());
  ASSERT_TRUE(Save_Project(false));
  Finish_Undo_Files(true);
  EXPECT_FALSE(std::filesystem::exists(Undo_Snapshot_Path(0)));
}

TEST_F(UndoTest, ChoiceSheetAnswersTheButtonPressed) {
  kuvo::host::Reset_Host(1280, 1024);
  Operation(1, "Wand verdrehen");
  Operation(2);
  ASSERT_EQ(Undo_Redo(0), 1);  // now both are possible
  kuvo::host::Set_Event_Script_Text("click \"REDO\"\n");
  EXPECT_EQ(Edit_Undo_Redo(), 2);
  kuvo::host::Set_Event_Script_Text("click \"UNDO\"\n");
  EXPECT_EQ(Edit_Undo_Redo(), 1);
  kuvo::host::Set_Event_Script_Text("key Esc\n");
  EXPECT_EQ(Edit_Undo_Redo(), 3);
}
