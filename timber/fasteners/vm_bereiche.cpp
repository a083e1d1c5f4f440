/*
 * Checks the dimensions of one fastener and answers with a German message, where an empty string
 * means no finding. The ranges of kVM_Bereiche are tested before the rules between the dimensions,
 * and the first finding ends the chain, so at most one message comes back. Kinds without bounded
 * dimensions pass the whole chain. The tensile strength is tested apart from it.
 */
#include "timber/fasteners/vm_bereiche.h"

#include "timber/fasteners/vm_verbindung.h"

namespace kuvo::timber {

namespace {

std::string Mm(double v) { return Range_Number_Text(v) + " mm"; }

}  // namespace

bool Hat_VM_Abmessungen(int typ) { return Is_Nagel_Klammer_Schraube(typ) != 0; }

const Field_Range& VM_Kopf_Bereich(int typ) {
  return typ == VMT_Klammer ? kVM_Bereiche.br : kVM_Bereiche.dk;
}

std::string VM_Abmessung_Bereich_Fehler(const VM_Abmessungen& a) {
  if (!Hat_VM_Abmessungen(a.typ)) return std::string();
  const VM_Bereiche& b = kVM_Bereiche;
  return First_Out_Of_Range({{b.d, a.d}, {VM_Kopf_Bereich(a.typ), a.dk}, {b.l, a.l}, {b.l_ef, a.l_ef}});
}

std::string VM_Kopf_Fehler(const VM_Abmessungen& a) {
  // Equality counts as a fault: d = dk = 6 gives the message, while dk = 0 is skipped as not
  // given.
  if (!Hat_VM_Abmessungen(a.typ) || a.dk == 0.0 || a.d < a.dk) return std::string();
  const bool klammer = a.typ == VMT_Klammer;
  return std::string(kVM_Bereiche.d.field) + " = " + Mm(a.d) + " muss kleiner sein als " +
         (klammer ? "die " : "der ") + VM_Kopf_Bereich(a.typ).field + " = " + Mm(a.dk);
}

std::string VM_Wirksame_Laenge_Fehler(const VM_Abmessungen& a) {
  if (!Hat_VM_Abmessungen(a.typ) || a.l_ef <= a.l) return std::string();
  return std::string(kVM_Bereiche.l_ef.field) + " = " + Mm(a.l_ef) + " darf nicht größer sein als die " +
         kVM_Bereiche.l.field + " = " + Mm(a.l);
}

std::string VM_Laenge_Fehler(const VM_Abmessungen& a) {
  // Equality fails here too, since a fastener with l = t only just reaches the far face.
  if (!Hat_VM_Abmessungen(a.typ) || !(a.t > 0.0) || a.l > a.t) return std::string();
  return std::string(kVM_Bereiche.l.field) + " = " + Mm(a.l) + " muss größer sein als die " + a.t_name +
         " = " + Mm(a.t);
}

std::string VM_Abmessung_Regel_Fehler(const VM_Abmessungen& a) {
  std::string f = VM_Kopf_Fehler(a);
  if (f.empty()) f = VM_Wirksame_Laenge_Fehler(a);
  if (f.empty()) f = VM_Laenge_Fehler(a);
  return f;
}

std::string VM_Abmessung_Fehler(const VM_Abmessungen& a) {
  std::string f = VM_Abmessung_Bereich_Fehler(a);
  if (f.empty()) f = VM_Abmessung_Regel_Fehler(a);
  return f;
}

std::string VM_Zugfestigkeit_Fehler(double fu) {
  // 0 fails here although the range table admits it, so call this only for kinds that have a wire
  // strength.
  if (fu >= 100.0) return std::string();
  return std::string(kVM_Bereiche.fu.field) + " = " + Range_Number_Text(fu) + " " + kVM_Bereiche.fu.unit +
         " muss mindestens 100 " + kVM_Bereiche.fu.unit + " betragen";
}

}  // namespace kuvo::timber
