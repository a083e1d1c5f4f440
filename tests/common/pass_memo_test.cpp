// The memory of one pass: values by the bytes of their input, kept while a
// pass is active, emptied when the outermost pass ends; a value the caller
// declines to keep is computed again at its next request.
#include <gtest/gtest.h>

#include "common/pass_memo.h"

namespace kuvo::test {
namespace {

// The square of x, counting the computations (3² = 9, 4² = 16).
struct Quadrat {
  Durchgang_Memo<int> memo;
  int rechnungen = 0;
  int Hole(int x, bool behalten = true) {
    Memo_Schluessel key;
    key.Dazu(x);
    return memo.Hole(
        key,
        [&] {
          ++rechnungen;
          return x * x;
        },
        [&](const int&) { return behalten; });
  }
};

TEST(DurchgangMemo, KeptWithinThePassOnly) {
  struct Case {
    int x;
    bool behalten;
    int wert;
    int rechnungen;  // computations so far
  };
  Quadrat q;
  EXPECT_EQ(q.Hole(3), 9);  // no pass: computed every time
  EXPECT_EQ(q.Hole(3), 9);
  EXPECT_EQ(q.rechnungen, 2);
  q.rechnungen = 0;
  q.memo.Beginn();
  q.memo.Beginn();  // nested
  for (const Case c : {Case{3, true, 9, 1}, Case{4, true, 16, 2}, Case{3, true, 9, 2}, Case{5, false, 25, 3},
                       Case{5, false, 25, 4}}) {
    EXPECT_EQ(q.Hole(c.x, c.behalten), c.wert) << c.x;
    EXPECT_EQ(q.rechnungen, c.rechnungen) << c.x;
  }
  q.memo.Ende();  // the inner end keeps the values
  EXPECT_EQ(q.Hole(4), 16);
  EXPECT_EQ(q.rechnungen, 4);
  EXPECT_EQ(q.memo.Zaehler().berechnet, 4);
  EXPECT_EQ(q.memo.Zaehler().wiederverwendet, 2);
  q.memo.Ende();
  q.memo.Beginn();
  EXPECT_EQ(q.Hole(4), 16);  // a new pass computes anew
  EXPECT_EQ(q.rechnungen, 5);
  EXPECT_EQ(q.memo.Zaehler().berechnet, 1);
  q.memo.Ende();
}

// A key built from several values at once has the bytes of one value
// after the other (2, 3.5, 'x' as int, double and char: 4 + 8 + 1 bytes).
TEST(DurchgangMemo, KeyOfSeveralValuesAtOnce) {
  const int a = 2;
  const double b = 3.5;
  const char c = 'x';
  Memo_Schluessel einzeln, zusammen;
  einzeln.Dazu(a).Dazu(b).Dazu(c);
  zusammen.Dazu(a, b, c);
  EXPECT_EQ(zusammen.Bytes().size(), 13u);
  EXPECT_EQ(zusammen.Bytes(), einzeln.Bytes());
  Memo_Schluessel anders;
  anders.Dazu(a, 3.25, c);
  EXPECT_NE(anders.Bytes(), einzeln.Bytes());
}

}  // namespace
}  // namespace kuvo::test
