// Design options of a concrete area member: the field table and what it
// drives (defaults, group copy, compare, writer, reader), the template and
// the check under the module switches its caller hands in.
#include "concrete/materials/fwbemop.h"

#include <cctype>
#include <cinttypes>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "common/cformat.h"
#include "common/files/kfile.h"
#include "common/mem.h"
#include "common/files/satzleser.h"
#include "concrete/materials/bemeops_bereiche.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/fwbemop_satz.h"
#include "concrete/materials/stbmat.h"
#include "codes/anwendung.h"
#include "host/velkwin.h"

namespace kuvo {

namespace {

// ---- The field table -----------------------------------------------------------

enum class Kind { Int, Double, Const_Int, Const_Double };

// Token flags of the reader: read as a plain word (whatever it holds) in
// record version 33 or 38.
constexpr int kWort33 = 1;
// A bit of its own, because one row may carry both flags, as Reserve_Dbl_1 does.
constexpr int kWort38 = 2;

// One field of the record, or one constant token of the project file: its
// default (with the values of the applications that differ, "app, app: value;
// ..."), its group and place within the group's copy, its file line and
// place there, the first record version that stores it and the token flags.
// The rows stand in the order of the project file; the last row is a field
// that the file does not hold.
struct Feld {
  // More than a label: Compare reports it, the range tables are searched by it, and Reserviert
  // recognises the reserve fields by its prefix. Renaming a record member therefore changes which
  // checks apply to it.
  const char* name;
  Kind kind;
  // Place of the member in Faltwerk_BemeOps; the accessors copy bytes from and to it. It has no
  // meaning for the constant rows.
  std::size_t offset;
  // Held as double for integer fields too and converted when the defaults are filled in.
  double default_value;
  // Matched against the raw application number, so 902 and 916 have to be listed themselves,
  // although most rules treat them as 206 and 897.
  const char* variants;
  // One bit of the group mask. 0 marks a field in no group, which Copy_Group never transfers: the
  // reserves and Gruppenmaske itself.
  std::int32_t group;
  int copy_place;
  // 0 keeps the field out of the file: writer and reader both pass over it.
  int line;
  int place;
  // A record of a lower version does not contain this token. The reader then consumes nothing, and
  // the field keeps its default.
  int from_version;
  int flags;
};

// Takes name and offset from the same member, so the two cannot drift apart. The kind is not
// derived: FELD_I needs a 32-bit integer member and FELD_D a double.
#define FELD_I(f, def, var, grp, cp, ln, pl, ver, fl) \
  {#f, Kind::Int, offsetof(Faltwerk_BemeOps, f), def, var, grp, cp, ln, pl, ver, fl}
#define FELD_D(f, def, var, grp, cp, ln, pl, ver, fl) \
  {#f, Kind::Double, offsetof(Faltwerk_BemeOps, f), def, var, grp, cp, ln, pl, ver, fl}
// Place holder for a token without a member. It is written as zero, and on reading its value is
// dropped; Ist_Feld keeps its offset 0 from being taken for the first member.
#define KONST_I(ln, pl, ver) {"(0)", Kind::Const_Int, 0, 0, "", 0, 0, ln, pl, ver, 0}
// The optional last argument is or-ed into the flags: KONST_D(18, 3, 18) has flags 0, KONST_D(15,
// 3, 17, kWort33) has kWort33.
#define KONST_D(ln, pl, ver, ...) {"(0.0)", Kind::Const_Double, 0, 0, "", 0, 0, ln, pl, ver, 0 __VA_OPT__(| __VA_ARGS__)}

// The file has no field names, so the order of these rows is the format. Moving a row, or adding
// one without a new first version, makes existing records read into the wrong fields. A new token
// needs a raised record version as its first version; it may then stand on any line, because older
// records skip it.
const Feld kFelder[] = {
    FELD_I(Allg_Option_1, 0, "", 4, 1, 1, 1, 0, 0),
    FELD_I(Bemessung_aktiv, 1, "", 4, 2, 1, 2, 0, 0),
    FELD_I(Bewehrungsanordnung, 0, "", 4, 3, 1, 3, 0, 0),
    FELD_D(Achsabstand_1o, 3.5, "", 8, 0, 1, 4, 0, 0),
    FELD_D(Achsabstand_2o, 4.5, "", 8, 1, 1, 5, 0, 0),
    FELD_D(Achsabstand_1u, 3.5, "", 8, 2, 1, 6, 0, 0),
    FELD_D(Achsabstand_2u, 4.5, "", 8, 3, 1, 7, 0, 0),
    FELD_D(Allg_Wert_1, 0, "", 4, 4, 1, 8, 0, 0),
    FELD_D(Grundbewehrung_1o, 0, "", 16, 0, 1, 9, 0, 0),
    FELD_D(Grundbewehrung_2o, 0, "", 16, 1, 1, 10, 0, 0),
    FELD_D(Grundbewehrung_1u, 0, "", 16, 2, 1, 11, 0, 0),
    FELD_D(Grundbewehrung_2u, 0, "", 16, 3, 1, 12, 0, 0),
    FELD_D(Allg_Wert_2, 0, "", 4, 5, 1, 13, 0, 0),
    FELD_D(Allg_Wert_3, 0, "", 4, 6, 1, 14, 0, 0),
    FELD_D(Bewehrungswinkel_2, 90, "", 4, 7, 1, 15, 4, 0),
    FELD_I(Transformationsverfahren, 0, "897: 2, 916: 2, 925: 2", 4, 0, 1, 16, 5, 0),
    FELD_D(Max_Bewehrungsgrad, 8, "", 4, 8, 1, 17, 8, 0),
    FELD_I(Betonguete_D1045, 1, "", 64, 0, 2, 1, 0, 0),
    FELD_I(Stahlguete_D1045, 2, "", 64, 1, 2, 2, 0, 0),
    FELD_I(D1045_Option_1, 2, "", 64, 2, 2, 3, 0, 0),
    FELD_I(D1045_Option_2, 1, "", 128, 0, 2, 4, 0, 0),
    FELD_I(D1045_Option_3, 1, "", 128, 1, 2, 5, 0, 0),
    FELD_I(D1045_Option_4, 0, "", 128, 2, 2, 6, 0, 0),
    FELD_I(D1045_Option_5, 1, "", 128, 3, 2, 7, 0, 0),
    FELD_I(D1045_Option_6, 1, "", 128, 4, 2, 8, 1, 0),
    FELD_I(D1045_Option_7, 0, "", 128, 5, 2, 9, 1, 0),
    FELD_I(Stahlguete_Bue_D1045, 1, "", 64, 3, 2, 10, 3, 0),
    FELD_D(D1045_Wert_1, 0, "", 64, 4, 2, 11, 7, 0),
    FELD_I(D1045_Riss_1, 1, "", 256, 5, 3, 1, 0, 0),
    FELD_I(D1045_Option_8, 1, "", 512, 0, 3, 2, 0, 0),
    FELD_I(D1045_Riss_2, 1, "", 256, 0, 3, 3, 0, 0),
    FELD_I(D1045_Riss_3, 0, "", 256, 10, 3, 4, 0, 0),
    FELD_I(D1045_Riss_4, 2, "", 256, 3, 3, 5, 0, 0),
    FELD_I(Rissbreite_Last_D1045, 1, "", 256, 4, 3, 6, 17, 0),
    FELD_D(D1045_Stabdurchmesser_1, 8, "", 256, 6, 3, 7, 0, 0),
    FELD_D(D1045_Stabdurchmesser_2, 8, "", 256, 7, 3, 8, 0, 0),
    FELD_D(D1045_Stabdurchmesser_3, 8, "", 256, 8, 3, 9, 0, 0),
    FELD_D(D1045_Stabdurchmesser_4, 8, "", 256, 9, 3, 10, 0, 0),
    FELD_D(D1045_Rissbreite, 0.25, "", 256, 1, 3, 11, 0, 0),
    FELD_D(D1045_Wert_3, 80, "", 512, 1, 3, 12, 0, 0),
    FELD_D(D1045_Wert_2, 1, "", 256, 2, 3, 13, 5, 0),
    FELD_I(Betonguete_DIN, 8, "", 2048, 1, 4, 1, 0, 0),
    FELD_I(Stahlguete_DIN, 2, "", 2048, 2, 4, 2, 0, 0),
    FELD_I(Stahlguete_Bue_DIN, 2, "", 2048, 3, 4, 3, 0, 0),
    FELD_I(Schubbemessung_DIN, 1, "", 4096, 0, 4, 4, 0, 0),
    FELD_D(Rohdichte_DIN, 2200, "", 2048, 4, 4, 5, 0, 0),
    FELD_D(fck_DIN, 20, "", 2048, 5, 5, 1, 2, 0),
    FELD_D(Alpha_DIN, 0.85, "", 2048, 6, 5, 2, 2, 0),
    FELD_D(eps_c2_DIN, -2, "", 2048, 7, 5, 3, 2, 0),
    FELD_D(eps_c2u_DIN, -3.5, "", 2048, 8, 5, 4, 2, 0),
    FELD_D(n_Parabel_DIN, 2, "", 2048, 9, 5, 5, 2, 0),
    FELD_D(fyk_DIN, 500, "", 2048, 12, 5, 6, 2, 0),
    FELD_D(ftk_DIN, 525, "", 2048, 13, 5, 7, 2, 0),
    FELD_D(eps_su_DIN, 25, "", 2048, 14, 5, 8, 2, 0),
    FELD_D(Es_DIN, 200000, "", 2048, 15, 5, 9, 2, 0),
    FELD_D(fyk_Bue_DIN, 500, "", 2048, 16, 5, 10, 2, 0),
    FELD_D(ftk_Bue_DIN, 525, "", 2048, 17, 5, 11, 2, 0),
    FELD_D(eps_su_Bue_DIN, 25, "", 2048, 18, 5, 12, 2, 0),
    FELD_D(Es_Bue_DIN, 200000, "", 2048, 19, 5, 13, 2, 0),
    FELD_I(Mindestbewehrung_DIN, 1, "851, 889: 3; 206, 902: 2", 2048, 20, 5, 14, 3, 0),
    FELD_I(Mindestbew_Richtung_DIN, 2, "206, 902, 916: 0; 925: 1", 2048, 21, 5, 15, 10, 0),
    FELD_D(Querbew_Anteil_DIN, 0.2, "", 2048, 22, 5, 16, 7, 0),
    FELD_I(Ohne_Mindestschubbew_DIN, 0, "", 4096, 2, 5, 17, 5, 0),
    FELD_D(Strebenwinkel_DIN, 0, "925: 45", 4096, 3, 5, 18, 6, 0),
    FELD_D(Ecm_DIN, 24900, "", 2048, 10, 6, 1, 9, 0),
    FELD_I(Schub_Option_3_DIN, 0, "", 4096, 5, 6, 2, 11, 0),
    FELD_I(Guete_aus_Material_DIN, 1, "", 2048, 0, 6, 3, 13, 0),
    FELD_D(Bewehrungswinkel_DIN, 90, "925: 45", 4096, 6, 6, 4, 16, 0),
    FELD_I(Verbundfuge_DIN, 0, "", 4096, 7, 6, 5, 16, 0),
    FELD_I(Fugenoberflaeche_DIN, 2, "", 4096, 8, 6, 6, 16, 0),
    FELD_D(c_vD_DIN, 2, "", 4096, 10, 7, 1, 19, 0),
    FELD_I(Kriechen_Schwinden_DIN, 0, "", 2048, 25, 7, 2, 19, 0),
    FELD_D(Kriechzahl_DIN, 2.5, "", 2048, 26, 7, 3, 19, 0),
    FELD_D(Schwindmass_DIN, 0, "", 2048, 28, 7, 4, 19, 0),
    FELD_I(Rissnachweis_DIN, 1, "", 16384, 0, 8, 1, 0, 0),
    FELD_I(Ermuedungsnachweis_DIN, 1, "", 8192, 0, 8, 2, 0, 0),
    FELD_I(Spannungsnachweis_DIN, 1, "", 32768, 0, 8, 3, 0, 0),
    FELD_I(Erstrissbildung_DIN, 1, "", 16384, 9, 8, 4, 0, 0),
    FELD_I(Riss_Option_2_DIN, -1, "", 16384, 1, 8, 5, 0, 0),
    FELD_I(Verbund_DIN, 0, "", 16384, 11, 8, 6, 0, 0),
    FELD_D(dsigma_Rsk_DIN, 85, "902: 125, 916: 125", 8192, 1, 8, 7, 0, 0),
    FELD_D(zul_sigma_c_DIN, -12, "", 32768, 4, 8, 8, 0, 0),
    FELD_D(zul_sigma_s_DIN, 400, "", 32768, 5, 8, 9, 0, 0),
    FELD_D(wk_DIN, 0.3, "902: 0.2, 916: 0.2", 16384, 2, 8, 10, 0, 0),
    FELD_D(Stabdurchmesser_1o_DIN, 8, "", 16384, 5, 8, 11, 0, 0),
    FELD_D(Stabdurchmesser_2o_DIN, 8, "", 16384, 6, 8, 12, 0, 0),
    FELD_D(Stabdurchmesser_1u_DIN, 8, "", 16384, 7, 8, 13, 0, 0),
    FELD_D(Stabdurchmesser_2u_DIN, 8, "", 16384, 8, 8, 14, 0, 0),
    KONST_I(8, 15, 20),
    FELD_D(dsigma_RskV_DIN, 0, "", 8192, 2, 8, 16, 20, 0),
    FELD_D(kzt_DIN, 0.65, "", 16384, 3, 8, 17, 5, 0),
    FELD_I(t0_DIN, 28, "", 8192, 3, 8, 18, 5, 0),
    FELD_I(Induzierung_DIN, 0, "", 16384, 12, 8, 19, 14, 0),
    FELD_I(Spannungsvorgabe_DIN, 1, "", 32768, 1, 8, 20, 15, 0),
    FELD_I(Rissbreite_Last_DIN, 1, "", 16384, 10, 8, 21, 17, 0),
    FELD_I(Dichtigkeitsnachweis_DIN, 1, "", 4194304, 0, 8, 22, 21, 0),
    FELD_D(min_xD_DIN, 30, "", 4194304, 1, 8, 23, 21, 0),
    FELD_I(Betonguete_EC2, 8, "", 131072, 1, 9, 1, 17, 0),
    FELD_I(Stahlguete_EC2, 2, "", 131072, 2, 9, 2, 17, 0),
    FELD_I(Stahlguete_Bue_EC2, 2, "", 131072, 3, 9, 3, 17, 0),
    FELD_I(Schubbemessung_EC2, 1, "", 262144, 0, 9, 4, 17, 0),
    FELD_D(Rohdichte_EC2, 2200, "", 131072, 4, 9, 5, 17, 0),
    FELD_D(fck_EC2, 20, "", 131072, 5, 10, 1, 17, 0),
    FELD_D(Alpha_EC2, 0, "", 131072, 6, 10, 2, 17, 0),
    FELD_D(eps_c2_EC2, -2, "", 131072, 7, 10, 3, 17, 0),
    FELD_D(eps_cu2_EC2, -3.5, "", 131072, 8, 10, 4, 17, 0),
    FELD_D(n_Parabel_EC2, 2, "", 131072, 9, 10, 5, 17, 0),
    FELD_D(fyk_EC2, 500, "", 131072, 12, 10, 6, 17, 0),
    FELD_D(ftk_EC2, 525, "", 131072, 13, 10, 7, 17, 0),
    FELD_D(eps_uk_EC2, 25, "", 131072, 14, 10, 8, 17, 0),
    FELD_D(Es_EC2, 200000, "", 131072, 15, 10, 9, 17, 0),
    FELD_D(fyk_Bue_EC2, 500, "", 131072, 16, 10, 10, 17, 0),
    FELD_D(ftk_Bue_EC2, 525, "", 131072, 17, 10, 11, 17, 0),
    FELD_D(eps_uk_Bue_EC2, 25, "", 131072, 18, 10, 12, 17, 0),
    FELD_D(Es_Bue_EC2, 200000, "", 131072, 19, 10, 13, 17, 0),
    FELD_I(Mindestbewehrung_EC2, 1, "851, 889: 3; 206, 902: 2", 131072, 20, 10, 14, 17, 0),
    FELD_I(Mindestbew_Richtung_EC2, 2, "206, 902, 916: 0; 925: 1", 131072, 21, 10, 15, 17, 0),
    FELD_D(Querbew_Anteil_EC2, 0.2, "", 131072, 22, 10, 16, 17, 0),
    FELD_I(Ohne_Mindestschubbew_EC2, 0, "", 262144, 2, 10, 17, 17, 0),
    FELD_D(Strebenwinkel_EC2, 0, "925: 45", 262144, 3, 10, 18, 17, 0),
    FELD_D(Ecm_EC2, 29962, "", 131072, 10, 11, 1, 17, 0),
    FELD_I(Schub_Option_3_EC2, 0, "", 262144, 5, 11, 2, 17, 0),
    FELD_I(Guete_aus_Material_EC2, 1, "", 131072, 0, 11, 3, 17, 0),
    FELD_D(Bewehrungswinkel_EC2, 90, "925: 45", 262144, 6, 11, 4, 17, 0),
    FELD_I(Verbundfuge_EC2, 0, "", 262144, 7, 11, 5, 17, 0),
    FELD_I(Fugenoberflaeche_EC2, 2, "", 262144, 8, 11, 6, 17, 0),
    FELD_I(Kriechen_Schwinden_EC2, 0, "", 131072, 23, 12, 1, 19, 0),
    FELD_D(Kriechzahl_EC2, 2.5, "", 131072, 24, 12, 2, 19, 0),
    FELD_D(Schwindmass_EC2, 0, "", 131072, 26, 12, 3, 19, 0),
    FELD_I(Rissnachweis_EC2, 1, "", 1048576, 0, 13, 1, 17, 0),
    FELD_I(Ermuedungsnachweis_EC2, 1, "", 524288, 0, 13, 2, 17, 0),
    FELD_I(Spannungsnachweis_EC2, 1, "", 2097152, 0, 13, 3, 17, 0),
    FELD_I(Erstrissbildung_EC2, 1, "", 1048576, 8, 13, 4, 17, 0),
    FELD_I(Verbund_EC2, 0, "", 1048576, 10, 13, 5, 17, 0),
    FELD_D(dsigma_Rsk_EC2, 85, "902: 125, 916: 125", 524288, 1, 13, 6, 17, 0),
    FELD_D(zul_sigma_c_EC2, -12, "", 2097152, 4, 13, 7, 17, 0),
    FELD_D(zul_sigma_s_EC2, 400, "", 2097152, 5, 13, 8, 17, 0),
    FELD_D(wk_EC2, 0.3, "902: 0.2, 916: 0.2", 1048576, 1, 13, 9, 17, 0),
    FELD_D(Stabdurchmesser_1o_EC2, 8, "", 1048576, 4, 13, 10, 17, 0),
    FELD_D(Stabdurchmesser_2o_EC2, 8, "", 1048576, 5, 13, 11, 17, 0),
    FELD_D(Stabdurchmesser_1u_EC2, 8, "", 1048576, 6, 13, 12, 17, 0),
    FELD_D(Stabdurchmesser_2u_EC2, 8, "", 1048576, 7, 13, 13, 17, 0),
    KONST_I(13, 14, 20),
    FELD_D(dsigma_RskV_EC2, 0, "", 524288, 2, 13, 15, 20, 0),
    FELD_D(kzt_EC2, 0.65, "", 1048576, 2, 13, 16, 17, 0),
    FELD_I(t0_EC2, 28, "", 524288, 3, 13, 17, 17, 0),
    FELD_I(Induzierung_EC2, 0, "", 1048576, 11, 13, 18, 17, 0),
    FELD_I(Spannungsvorgabe_EC2, 1, "", 2097152, 1, 13, 19, 17, 0),
    FELD_I(Rissbreite_Last_EC2, 1, "", 1048576, 9, 13, 20, 17, 0),
    FELD_I(Strebenwinkel_vereinfacht_DIN, 0, "", 4096, 4, 14, 1, 17, kWort33),
    FELD_I(Strebenwinkel_vereinfacht_EC2, 0, "", 262144, 4, 14, 2, 17, kWort33),
    FELD_I(Schub_Option_4_DIN, 0, "", 4096, 9, 14, 3, 17, kWort33),
    FELD_I(Schub_Option_4_EC2, 0, "", 262144, 9, 14, 4, 17, kWort33),
    FELD_D(kzt0_DIN, 1, "", 16384, 4, 15, 1, 17, kWort33),
    FELD_D(kzt0_EC2, 1, "", 1048576, 3, 15, 2, 17, kWort33),
    KONST_D(15, 3, 17, kWort33),
    FELD_D(Reserve_Dbl_1, 0, "", 0, 0, 15, 4, 17, kWort33|kWort38),
    FELD_D(Reserve_Dbl_2, 0, "", 0, 0, 15, 5, 17, kWort33),
    FELD_D(w_req, 15, "", 67108864, 1, 15, 6, 17, kWort33),
    FELD_D(fct_R, 2.21, "", 67108864, 4, 15, 7, 17, kWort33),
    FELD_D(Ect_R, 0, "", 67108864, 5, 15, 8, 17, kWort33),
    FELD_D(Faktor_Entfestigung, 1, "", 67108864, 7, 15, 9, 17, kWort33),
    FELD_D(Faktor_Mindestzug, 0.1, "", 67108864, 8, 15, 10, 17, kWort33),
    FELD_D(xd_Grenze_EC2, 0, "", 131072, 32, 15, 11, 17, kWort33),
    FELD_D(Reserve_Dbl_3, 0, "", 0, 0, 15, 12, 17, kWort33),
    FELD_I(Riss_Option_1_DIN, 0, "", 16384, 17, 15, 13, 17, kWort33),
    FELD_I(Riss_Option_1_EC2, 0, "", 1048576, 16, 15, 14, 17, kWort33),
    FELD_D(Reserve_Dbl_4, 0, "", 0, 0, 15, 15, 17, kWort33),
    FELD_I(Durchbiegung_Ausnutzung, 1, "", 67108864, 0, 15, 16, 17, kWort33),
    FELD_D(Reserve_Dbl_5, 0, "", 0, 0, 15, 17, 17, kWort33),
    FELD_D(Reserve_Dbl_6, 0, "", 0, 0, 16, 1, 17, kWort33),
    FELD_I(Betonzug_beruecksichtigen, 1, "", 67108864, 2, 16, 2, 17, kWort33),
    FELD_D(Reserve_Dbl_7, 0, "", 0, 0, 16, 3, 17, kWort33),
    FELD_I(Betonzug_Standardwerte, 1, "", 67108864, 3, 16, 4, 17, kWort33),
    FELD_I(Entfestigung, 1, "", 67108864, 6, 16, 5, 17, kWort33),
    FELD_I(Reserve_Int_1, 0, "", 0, 0, 17, 1, 17, kWort33),
    FELD_I(Reserve_Int_2, 0, "", 0, 0, 17, 2, 17, kWort33),
    FELD_I(Reserve_Int_3, 0, "", 0, 0, 17, 3, 17, kWort33),
    FELD_D(Reserve_Dbl_8, 0, "", 0, 0, 17, 4, 17, kWort33),
    FELD_D(Reserve_Dbl_9, 0, "", 0, 0, 17, 5, 17, kWort33),
    FELD_D(Reserve_Dbl_10, 0, "", 0, 0, 17, 6, 17, kWort33),
    FELD_D(Reserve_Dbl_11, 0, "", 0, 0, 17, 7, 17, kWort33),
    FELD_D(Reserve_Dbl_12, 0, "", 0, 0, 17, 8, 17, kWort33),
    FELD_D(Reserve_Dbl_13, 0, "", 0, 0, 17, 9, 17, kWort33),
    FELD_I(Reserve_Int_4, 0, "", 0, 0, 17, 10, 17, kWort33),
    FELD_I(Reserve_Int_5, 0, "", 0, 0, 17, 11, 17, kWort33),
    FELD_I(Material_Option_DIN, 0, "", 2048, 23, 18, 1, 18, 0),
    FELD_I(Material_Option_EC2, 0, "", 131072, 27, 18, 2, 18, 0),
    KONST_D(18, 3, 18),
    FELD_D(fctm_DIN, 0, "", 2048, 11, 19, 1, 22, 0),
    FELD_D(fctm_EC2, 2.21, "", 131072, 11, 19, 2, 22, 0),
    FELD_D(Reserve_Dbl_14, 0, "", 0, 0, 19, 3, 22, kWort33),
    FELD_D(Kriech_Wert_DIN, 1, "", 2048, 27, 20, 1, 23, 0),
    FELD_D(Kriech_Wert_EC2, 1, "", 131072, 25, 20, 2, 23, 0),
    FELD_I(Expositionsklasse_DIN, 0, "", 2048, 29, 21, 1, 24, 0),
    FELD_I(Exposition_Beton_DIN, 1, "", 2048, 30, 21, 2, 24, 0),
    FELD_I(Exposition_Betonkorr_DIN, 1, "", 2048, 31, 21, 3, 24, 0),
    FELD_I(Expositionsklasse_EC2, 0, "", 131072, 28, 21, 4, 24, 0),
    FELD_I(Exposition_Beton_EC2, 1, "", 131072, 29, 21, 5, 24, 0),
    FELD_I(Exposition_Betonkorr_EC2, 1, "", 131072, 30, 21, 6, 24, 0),
    FELD_I(Zusatz_Option_1_DIN, 0, "", 16777216, 0, 22, 1, 24, 0),
    FELD_I(Zusatz_Option_2_DIN, 2, "", 16777216, 1, 22, 2, 24, 0),
    FELD_D(Zusatz_Wert_DIN, 4.2, "", 16777216, 2, 22, 3, 24, 0),
    FELD_I(Zusatz_Option_1_EC2, 0, "", 33554432, 0, 22, 4, 24, 0),
    FELD_I(Zusatz_Option_2_EC2, 2, "", 33554432, 1, 22, 5, 24, 0),
    FELD_D(Zusatz_Wert_EC2, 4.2, "", 33554432, 2, 22, 6, 24, 0),
    FELD_I(Material_Option_2_DIN, 0, "", 2048, 32, 23, 1, 25, 0),
    FELD_I(Material_Option_2_EC2, 0, "", 131072, 31, 23, 2, 25, 0),
    FELD_I(Schub_Option_1_DIN, 0, "", 4096, 11, 24, 1, 27, 0),
    FELD_I(Schub_Option_2_DIN, 1, "", 4096, 12, 24, 2, 27, 0),
    FELD_I(Schub_Option_1_EC2, 0, "", 262144, 11, 24, 3, 27, 0),
    FELD_I(Schub_Option_2_EC2, 1, "", 262144, 12, 24, 4, 27, 0),
    FELD_I(Reserve_Int_6, 0, "", 0, 0, 24, 5, 27, kWort33),
    FELD_I(Riss_Option_3_DIN, 1, "", 16384, 13, 24, 6, 27, 0),
    FELD_I(Riss_Option_3_EC2, 1, "", 1048576, 12, 24, 7, 27, 0),
    FELD_I(Reserve_Int_7, 0, "", 0, 0, 24, 8, 27, kWort33),
    FELD_I(Rissbreite_je_Seite_DIN, 1, "", 16384, 14, 24, 9, 27, 0),
    FELD_I(Rissbreite_je_Seite_EC2, 1, "", 1048576, 14, 24, 10, 27, 0),
    FELD_D(wk2_DIN, 0.3, "902: 0.2, 916: 0.2", 16384, 16, 25, 1, 27, 0),
    FELD_D(wk2_EC2, 0.3, "902: 0.2, 916: 0.2", 1048576, 13, 25, 2, 27, 0),
    FELD_D(Reserve_Dbl_15, 0, "", 0, 0, 25, 3, 27, kWort33),
    FELD_D(Grundbewehrung_Buegel, 0, "", 16, 4, 25, 4, 27, 0),
    FELD_D(xd_Grenze_DIN, 1, "", 2048, 24, 25, 5, 27, 0),
    FELD_D(sigma_Rdmax_Faktor_DIN, 0.75, "", 4096, 1, 26, 1, 28, 0),
    FELD_D(sigma_Rdmax_Faktor_EC2, 0.75, "", 262144, 1, 26, 2, 28, 0),
    FELD_I(Langsam_erhaertend_DIN, 0, "", 16384, 15, 26, 3, 29, 0),
    FELD_I(Langsam_erhaertend_EC2, 0, "", 1048576, 15, 26, 4, 29, 0),
    FELD_D(c_vD_EC2, 2, "", 262144, 10, 26, 5, 30, 0),
    FELD_I(Dichtigkeitsnachweis_EC2, 1, "", 8388608, 0, 27, 1, 31, 0),
    FELD_D(min_xD_EC2, 30, "", 8388608, 1, 27, 2, 31, 0),
    FELD_D(Faktor_sigma_c_DIN, 0.6, "", 32768, 2, 28, 1, 32, 0),
    FELD_D(Faktor_sigma_s_DIN, 0.8, "", 32768, 3, 28, 2, 32, 0),
    FELD_D(Faktor_sigma_c_EC2, 0.6, "", 2097152, 2, 28, 3, 32, 0),
    FELD_D(Faktor_sigma_s_EC2, 0.8, "", 2097152, 3, 28, 4, 32, 0),
    FELD_I(Gruppenmaske, 0, "", 0, 0, 29, 1, 12, 0),
    FELD_D(Reserve_Dbl_16, 0, "", 0, 0, 0, 0, 0, 0),
};

#undef FELD_I
#undef FELD_D
#undef KONST_I
#undef KONST_D

// The groups in the order of the copy.
constexpr std::int32_t kGruppen_Reihenfolge[] = {
    kFwGr_Allgemein,     kFwGr_Achsabstand,    kFwGr_Grundbewehrung, kFwGr_D1045_Gueten,
    kFwGr_D1045_Optionen, kFwGr_D1045_Riss,    kFwGr_D1045_Zusatz,   kFwGr_DIN_Material,
    kFwGr_DIN_Zusatz,    kFwGr_DIN_Schub,      kFwGr_DIN_Ermuedung,  kFwGr_DIN_Riss,
    kFwGr_DIN_Spannung,  kFwGr_DIN_Dichtigkeit, kFwGr_EC2_Material,  kFwGr_EC2_Zusatz,
    kFwGr_EC2_Schub,     kFwGr_EC2_Riss,       kFwGr_EC2_Spannung,   kFwGr_EC2_Ermuedung,
    kFwGr_EC2_Dichtigkeit, kFwGr_Durchbiegung,
};

// Tells record members from constant tokens. Whatever uses the offset has to ask this, or test the
// kind, first.
bool Ist_Feld(const Feld& f) { return f.kind == Kind::Int || f.kind == Kind::Double; }

// Fields by their byte offset.
std::int32_t Get_Int(const Faltwerk_BemeOps* o, const Feld& f) {
  std::int32_t v;
  std::memcpy(&v, reinterpret_cast<const char*>(o) + f.offset, sizeof v);
  return v;
}
double Get_Double(const Faltwerk_BemeOps* o, const Feld& f) {
  double v;
  std::memcpy(&v, reinterpret_cast<const char*>(o) + f.offset, sizeof v);
  return v;
}
void Set_Int(Faltwerk_BemeOps* o, const Feld& f, std::int32_t v) {
  std::memcpy(reinterpret_cast<char*>(o) + f.offset, &v, sizeof v);
}
void Set_Double(Faltwerk_BemeOps* o, const Feld& f, double v) {
  std::memcpy(reinterpret_cast<char*>(o) + f.offset, &v, sizeof v);
}
// Meaningful for record members only; a constant row would be taken for a double.
std::size_t Groesse(const Feld& f) { return f.kind == Kind::Int ? sizeof(std::int32_t) : sizeof(double); }

// The default of a field for the host application `roh`: the value of the
// variant list when the application is named there, else the table value.
double Default_fuer(const Feld& f, int roh) {
  const char* p = f.variants;
  // Applications read so far that still wait for their value; a value after the colon applies to
  // all of them. At most eight are kept per value.
  int pending[8];
  int n = 0;
  while (p != nullptr && *p != '\0') {
    char* end = nullptr;
    const long app = std::strtol(p, &end, 10);
    // No number where an application is expected: the rest of the list is dropped and the table
    // value applies.
    if (end == p) break;
    p = end;
    if (n < 8) pending[n++] = static_cast<int>(app);
    if (*p == ':') {
      const double value = std::strtod(p + 1, &end);
      p = end;
      // Traced for 902 with "851, 889: 3; 206, 902: 2": 851 and 889 wait for 3 and do not match,
      // the waiting list is emptied, then 206 and 902 wait for 2, and 2 is returned.
      for (int i = 0; i < n; ++i)
        if (pending[i] == roh) return value;
      n = 0;
    }
    while (*p == ',' || *p == ';' || *p == ' ') ++p;
  }
  return f.default_value;
}

// Clears the whole record first, then sets each member from its row. These are the bare table
// values; the rules between fields come later with the check.
void Fill_Table_Defaults(Faltwerk_BemeOps* o, int roh) {
  *o = Faltwerk_BemeOps{};
  for (const Feld& f : kFelder) {
    if (f.kind == Kind::Int) Set_Int(o, f, static_cast<std::int32_t>(Default_fuer(f, roh)));
    else if (f.kind == Kind::Double) Set_Double(o, f, Default_fuer(f, roh));
  }
}

// Copies the members of one group byte by byte in table order and leaves the rest of the target
// alone. A member added to the record is copied only if its row names the right group.
void Copy_Group(const Faltwerk_BemeOps* s, Faltwerk_BemeOps* t, std::int32_t group) {
  for (const Feld& f : kFelder)
    if (Ist_Feld(f) && f.group == group)
      std::memcpy(reinterpret_cast<char*>(t) + f.offset, reinterpret_cast<const char*>(s) + f.offset, Groesse(f));
}

// Goes by the name alone. A reserve member that gets a real use and a new name is no longer
// cleared by Correct_Old_Version for versions up to 33.
bool Reserviert(const Feld& f) { return std::strncmp(f.name, "Reserve_", 8) == 0; }

}  // namespace

Fw_Anwendung Get_Faltwerk_Anwendung() {
  Fw_Anwendung a;
  // Starts from the host's number as it is: 851 stays 851 here, unlike in
  // Get_Stab_Anwendungsnummer, and the rules below test for it.
  a.roh = a.nummer = Bemessungs_Anwendungsnummer();
  // 902 follows the rules of 206 and 916 those of 897. The fachbericht mark keeps them
  // distinguishable, and roh keeps the original number for the variant defaults.
  if (a.roh == 902) {
    a.nummer = 206;
    a.fachbericht = 1;
  } else if (a.roh == 916) {
    a.nummer = 897;
    a.fachbericht = 1;
  }
  // Decides which picker list the stored grade positions refer to. The same position can mean
  // another grade in another list: position 4 is the free steel in lists 1 and 4 without the
  // extension, but lies past the end of the longitudinal list 7.
  a.gueteliste = a.nummer == kAnwendung_Kuvo ? 7 : (a.fachbericht != 0 ? 4 : 1);
  return a;
}

std::int32_t Get_Faltwerk_Gruppenmaske_Standard(const BemeOps_Modul& modul) {
  // Bits 2, 4 and 16 bring in the D1045, DIN and EC2 groups independently of each other. A mask of
  // 20 gives the general groups plus DIN and EC2; with 0 the general part alone remains. The
  // deflection group comes with EC2.
  const int maske = modul.Nachweismaske;
  std::int32_t mask = 2 + kFwGr_Allgemein + kFwGr_Achsabstand + kFwGr_Grundbewehrung;
  if (maske & 2)
    mask |= kFwGr_D1045_Gueten | kFwGr_D1045_Optionen | kFwGr_D1045_Riss | kFwGr_D1045_Zusatz;
  if (maske & 4)
    mask |= kFwGr_DIN_Material | kFwGr_DIN_Schub | kFwGr_DIN_Ermuedung | kFwGr_DIN_Riss | kFwGr_DIN_Spannung |
            kFwGr_DIN_Dichtigkeit | kFwGr_DIN_Zusatz;
  if (maske & 16)
    mask |= kFwGr_EC2_Material | kFwGr_EC2_Schub | kFwGr_EC2_Ermuedung | kFwGr_EC2_Riss | kFwGr_EC2_Spannung |
            kFwGr_EC2_Dichtigkeit | kFwGr_EC2_Zusatz | kFwGr_Durchbiegung;
  return mask;
}

// ---- Field access for tests and pages --------------------------------------------

const char* FwOps_Field_Name(std::size_t offset) {
  // Matches the first byte of a member only; an offset inside a member or in padding gives null.
  // The name returned is a constant of the table and needs no freeing.
  for (const Feld& f : kFelder)
    if (Ist_Feld(f) && f.offset == offset) return f.name;
  return nullptr;
}

const Field_Range* Faltwerk_BemeOps_Feldbereich(const Faltwerk_BemeOps& o, const void* feld) {
  const auto* anfang = reinterpret_cast<const unsigned char*>(&o);
  const auto* p = static_cast<const unsigned char*>(feld);
  // The pointer has to lie within this very record: the address of the same field in a copy gives
  // null, as does one that is not the start of a member.
  if (p < anfang || p >= anfang + sizeof o) return nullptr;
  const char* name = FwOps_Field_Name(static_cast<std::size_t>(p - anfang));
  return name != nullptr ? Stb_Feldbereich_von(name) : nullptr;
}

std::int32_t FwOps_Field_Group(std::size_t offset) {
  for (const Feld& f : kFelder)
    if (Ist_Feld(f) && f.offset == offset) return f.group;
  // 0 also stands for a field without a group, so the caller cannot tell it from an unknown
  // offset.
  return 0;
}

// Visits the members in table order, reserves and Gruppenmaske included, and passes user through
// untouched. Constant tokens are left out.
void FwOps_For_Each_Field(void (*visit)(const char*, std::size_t, std::size_t, void*), void* user) {
  for (const Feld& f : kFelder)
    if (Ist_Feld(f)) visit(f.name, f.offset, Groesse(f), user);
}

const char* Compare_Faltwerk_BemeOps(const Faltwerk_BemeOps* a, const Faltwerk_BemeOps* b, double tolerance) {
  // Two null records count as equal; a single null is reported with a text that is no field name.
  if (a == nullptr || b == nullptr) return a == b ? nullptr : "(null)";
  for (const Feld& f : kFelder) {
    if (f.kind == Kind::Int && Get_Int(a, f) != Get_Int(b, f)) return f.name;
    // Written as "not within tolerance" so that a NaN on either side counts as a difference. The
    // tolerance is absolute and the same for a strain of -2 and a modulus of 200000.
    if (f.kind == Kind::Double && !(std::fabs(Get_Double(a, f) - Get_Double(b, f)) <= tolerance)) return f.name;
  }
  return nullptr;
}

// ---- Records -------------------------------------------------------------------

Faltwerk_BemeOps* Make_Faltwerk_BemeOps(BemeOps_Modul& modul) {
  void* block = Mem_Malloc(KUVO_HERE, sizeof(Faltwerk_BemeOps));
  if (block == nullptr) return nullptr;
  // The memory comes from Mem_Malloc, so the record is constructed in place. It has to be released
  // with Free_Faltwerk_BemeOps, not with delete.
  auto* ops = new (block) Faltwerk_BemeOps{};
  // Runs the check on the template, so making a record can also change modul: below option level 2
  // its exposure and creep switches are cleared.
  Set_Faltwerk_BemeOps_Defaults(ops, modul);
  return ops;
}

void Free_Faltwerk_BemeOps(Faltwerk_BemeOps* ops) {
  // No destructor is called, so the record must not gain members that own memory.
  if (ops != nullptr) Mem_Free(KUVO_HERE, ops);
}

void Build_Faltwerk_BemeOps_Vorlage(Faltwerk_BemeOps* o, BemeOps_Modul& modul) {
  if (o == nullptr) return;
  // The raw number is passed so that 902 and 916 find their own variant values, for example wk 0.2
  // instead of 0.3.
  Fill_Table_Defaults(o, Get_Faltwerk_Anwendung().roh);
  // The check sets the minimum reinforcement of the application and clears
  // the fatigue stress range of the shear reinforcement.
  o->Mindestbewehrung_DIN = o->Mindestbewehrung_EC2 = 1;
  o->dsigma_RskV_DIN = o->dsigma_RskV_EC2 = 80.0;
  // Gives the check a consistent starting pair. Both tension switches default to 1, so step 13
  // then repeats this with the fctm_EC2 left by step 12.
  o->fct_R = o->fctm_EC2;
  o->Ect_R = Calc_Ect_R(o->fct_R, 0.0);
  // Comes last: it replaces the table values by those that fit the application, the option level
  // and the grades.
  Check_Faltwerk_BemeOps(o, modul);
}

// The template follows from the application in force and the module
// switches handed in; it is built for the call.
void Set_Faltwerk_BemeOps_Defaults(Faltwerk_BemeOps* ops, BemeOps_Modul& modul) {
  if (ops == nullptr) return;
  Faltwerk_BemeOps vorlage;
  Build_Faltwerk_BemeOps_Vorlage(&vorlage, modul);
  // The mask of the template is 0, so this is a full copy. Copy_Faltwerk_BemeOps builds the
  // template once more in the target and then overlays the groups; the building never calls back
  // into here, so there is no recursion.
  Copy_Faltwerk_BemeOps(&vorlage, ops, modul);
}

// The mask of the source decides the extent: 0 transfers every group, another value only the
// groups whose bits are set, while the target keeps the rest. With 24 the target receives the
// fields of groups 8 and 16, the bar distances and the basic reinforcement. The result is not
// checked again.
void Copy_Faltwerk_BemeOps(const Faltwerk_BemeOps* source, Faltwerk_BemeOps* target, BemeOps_Modul& modul) {
  if (source == nullptr || target == nullptr || source == target) return;
  const std::int32_t mask = source->Gruppenmaske;
  // In a full copy the target starts as the template, so fields in no group get template values
  // and not those of the source. In a partial copy they stay as they are.
  if (mask == 0) Build_Faltwerk_BemeOps_Vorlage(target, modul);
  // The mask describes one transfer and is not passed on; otherwise a later copy from the target
  // would be partial as well.
  target->Gruppenmaske = 0;
  for (std::int32_t group : kGruppen_Reihenfolge)
    if (mask == 0 || (mask & group) != 0) Copy_Group(source, target, group);
}

// ---- Check ---------------------------------------------------------------------

namespace {

// Shared by the check, which changes the method after the message, and by the reader's
// corrections, which show it at most once per module state.
const char* const kTransformation_Text =
    "Die Schnittgrößentransformation nach EC 2 (6.92)\n"
    "darf nur bei orthogonal zueinander liegenden\n"
    "Bewehrungen angewandt werden.\n"
    "Das Transformationsverfahren wird geändert!";

void Begrenze_Schubstahl(Faltwerk_BemeOps& o, int code) {
  // The second argument can be 0 whether or not the picker offers the lattice girder, because the
  // girder stands behind this entry and does not shift it.
  const int wie_laengs = Get_BSt_Schub_WieLaengs_Index(code, 0);
  // Positions behind "wie Längsbew." fall back to 2, which is B500 in the lists 1, 4 and 7 that
  // occur here. With list 7 and no extension the entry is at 4, so 4 stays and 6 becomes 2.
  if (o.Stahlguete_Bue_DIN > wie_laengs) o.Stahlguete_Bue_DIN = 2;
  if (o.Stahlguete_Bue_EC2 > wie_laengs) o.Stahlguete_Bue_EC2 = 2;
}

void Setze_Bewehrungswinkel(Faltwerk_BemeOps& o, int anwendung) {
  // The same angles as the variant defaults of the two fields in the table; a change has to be
  // made in both places.
  o.Bewehrungswinkel_DIN = o.Bewehrungswinkel_EC2 = anwendung == 925 ? 45.0 : 90.0;
}

// Material values of one set from its grades: the law variant of the set
// (1 DIN 1045-1, 4 EC 2), partial factors 1.0, so that fyd and ftd are the
// characteristic values. A grade that the lists do not know (index -1) is
// taken like the free grade: the set keeps its values.
void Materialwerte(StahlBeton_Struct& s, Fw_Satz z, int ec2, const Fw_Anwendung& a) {
  int leicht = 0;
  // Turns the stored list position into a grade index, using the list of the application. leicht
  // tells afterwards whether it is a lightweight grade.
  const int beton = Get_Betonguete_Index_Norm(z.Betonguete, a.gueteliste, &leicht);
  const int stahl = Get_Stahlguete_Index_Norm(z.Stahlguete, a.gueteliste);
  // The structure is used for both sets in turn, so every setting that may differ or be left over
  // from the first call is written again here.
  s.Norm_Neu = 1;
  s.Neue_Ausgabe = a.fachbericht;
  s.Oenorm = 0;
  s.EC2_NA = ec2;
  s.Bemessungssituation = 0;
  s.gamma_c = s.gamma_s = 1.0;
  s.Arbeitslinie = 0;
  s.Modulverhaeltnis = 0.0;
  s.Niveau_Polynom = 0;
  s.xd_Grenze = 0.0;
  // Has to come before alpha_cc is filled below, so that the EC 2 set is calculated with 0 and not
  // with a stored value.
  if (ec2 != 0) z.Alpha = 0.0;
  StahlBeton_Beton& b = s.Beton[0];
  b.Guete = beton;
  b.Leichtbeton = leicht;
  b.Rohdichte = z.Rohdichte;
  b.alpha_cc = z.Alpha;
  // Creep and shrinkage enter the material law only while the set's switch is on; the entered
  // values stay in the record for when it is switched on again.
  b.phi_Kriechzahl = z.Kriechen_Schwinden != 0 ? z.Kriechzahl : 0.0;
  b.eps_cs = z.Kriechen_Schwinden != 0 ? z.Schwindmass : 0.0;
  b.Schwinddehnung = b.Beton_Wert_2 = b.Beton_Wert_3 = 0.0;
  // Both steel entries get the same grade, so that the structure is complete; the results are read
  // from the first one.
  for (int i = 0; i < 2; ++i) {
    s.Stahl[i].Guete = stahl;
    s.Stahl[i].Stahl_Wert_2 = 0.0;
  }
  Calc_StahlBeton_Materialdaten(&s, nullptr);
  // Only grades of the tables overwrite the set. For the free grade these fields hold the user's
  // own input and must survive the check.
  if (beton >= 0 && beton < kBeton_Alt + kBeton_Neu) {
    z.fck = b.fck;
    z.eps_c2 = b.eps_c2;
    z.eps_cu2 = b.eps_cu2;
    z.n_Parabel = b.n_Exponent;
    z.Ecm = b.Ecm;
    z.fctm = b.fctm;
  }
  if (stahl >= 0 && stahl < kStahl_Frei) {
    const StahlBeton_Stahl& t = s.Stahl[0];
    // Both the longitudinal and the stirrup values follow from the longitudinal grade. With a free
    // longitudinal grade neither is touched.
    z.fyk = z.fyk_Bue = t.fyd;
    z.ftk = z.ftk_Bue = t.ftd;
    z.eps_uk = z.eps_uk_Bue = t.eps_uk;
    z.Es = z.Es_Bue = t.Es;
  }
}

// Brings the record into a state the application allows. The steps depend on their order: later
// ones overrule earlier ones, the material values of step 12 need the final grades and creep
// switches, and step 13 needs the tensile strength from step 12. The defaults and the writer both
// pass through here, so a rule added here changes stored records.
void Check_Record(Faltwerk_BemeOps& o, BemeOps_Modul& modul) {
  const Fw_Anwendung a = Get_Faltwerk_Anwendung();
  const int app = a.nummer;
  const int stufe = modul.Optionsstufe;
  // Tests the mapped number, so 902 and 916 count as well. It decides who keeps joints, the
  // further shear steels and a free angle of the reinforcement.
  const bool erweitert = stufe > 1 && (app == 206 || app == 897);
  // 1. Reduced option levels.
  if (stufe < 2) {
    o.Verbundfuge_DIN = o.Verbundfuge_EC2 = 0;
    o.Kriechen_Schwinden_DIN = o.Kriechen_Schwinden_EC2 = 0;
    // The switches of the module go as well, not just those of the record, so pages and later
    // checks that use the same modul see creep and exposure classes turned off.
    modul.Expositionsklasse = 0;
    modul.Kriechen_Schwinden = 0;
    Begrenze_Schubstahl(o, a.gueteliste);
    Setze_Bewehrungswinkel(o, app);
    o.Rissbreite_Last_EC2 = o.Rissbreite_Last_DIN = o.Rissbreite_Last_D1045 = 1;
    o.Material_Option_2_DIN = o.Material_Option_2_EC2 = 0;
    o.Schub_Option_4_DIN = o.Schub_Option_4_EC2 = 1;
    o.xd_Grenze_EC2 = 0.0;
  }
  // 2. Full option level.
  if (stufe >= 2) {
    // For 902 and 916 the load part of the crack width is switched on, as at the reduced levels.
    if (a.fachbericht != 0) {
      o.Rissbreite_Last_EC2 = o.Rissbreite_Last_DIN = o.Rissbreite_Last_D1045 = 1;
      o.Material_Option_2_DIN = o.Material_Option_2_EC2 = 0;
    }
    // The module switch rules over the records: a record that brings creep along loses it when the
    // module has it off.
    if (modul.Kriechen_Schwinden == 0) o.Kriechen_Schwinden_DIN = o.Kriechen_Schwinden_EC2 = 0;
    // At the full level, applications other than 206 and 897 get the same three limits as at the
    // reduced level.
    if (!erweitert) {
      o.Verbundfuge_DIN = o.Verbundfuge_EC2 = 0;
      Begrenze_Schubstahl(o, a.gueteliste);
      Setze_Bewehrungswinkel(o, app);
    }
    // Catches zero and negative values, which would leave no usable dimension; 2.0 is also the
    // table default.
    if (o.c_vD_DIN < 0.001) o.c_vD_DIN = 2.0;
    if (o.c_vD_EC2 < 0.001) o.c_vD_EC2 = 2.0;
  }
  // 3. Parabola-rectangle law: alpha 0.85 (DIN 1045-1, 9.1.6), n at least 1.
  if (o.Alpha_DIN < 0.001) o.Alpha_DIN = 0.85;
  // Applied to entered values of a free grade too; for a table grade step 12 replaces the exponent
  // afterwards.
  if (o.n_Parabel_DIN < 1.0) o.n_Parabel_DIN = 1.0;
  if (o.n_Parabel_EC2 < 1.0) o.n_Parabel_EC2 = 1.0;
  // Fixed at 1 for both sets, whatever was read or entered.
  o.Kriech_Wert_DIN = o.Kriech_Wert_EC2 = 1.0;
  // 4. The transformation of EN 1992-1-1 (6.92) needs orthogonal layers.
  if (o.Transformationsverfahren == 1 && (o.Bewehrungsanordnung == 2 || o.Bewehrungsanordnung == 3)) {
    // The message appears once for a faulty combination, because the method is changed right after
    // it and the next check finds nothing to report.
    PrintMessage_(kTransformation_Text);
    o.Transformationsverfahren = (app == 897 || app == 925) ? 2 : 0;
  }
  // 5. Minimum reinforcement.
  if (app == 206) {
    // The direction is fixed at 0, and any switched-on minimum reinforcement becomes kind 2; a
    // value of 0 (off) stays off.
    o.Mindestbew_Richtung_DIN = o.Mindestbew_Richtung_EC2 = 0;
    if (o.Mindestbewehrung_DIN > 0) o.Mindestbewehrung_DIN = 2;
    if (o.Mindestbewehrung_EC2 > 0) o.Mindestbewehrung_EC2 = 2;
  } else {
    for (Fw_Satz z : {Fw_DIN_Satz(o), Fw_EC2_Satz(o)}) {
      // Directions 0 to 2 are kept as chosen; only larger values are converted, together with the
      // kind. Direction 3 with kind 1 becomes direction 2 with kind 2, or direction 1 for 925 and
      // 0 for 916; kind 3 is switched off.
      if (z.Mindestbew_Richtung <= 2) continue;
      z.Mindestbew_Richtung = a.fachbericht != 0 ? 0 : (app == 925 ? 1 : 2);
      if (z.Mindestbewehrung == 1) z.Mindestbewehrung = 2;
      else if (z.Mindestbewehrung == 3) z.Mindestbewehrung = 0;
    }
    // No choice for these two applications: method 2 replaces whatever step 4 left.
    if (app == 897 || app == 925) o.Transformationsverfahren = 2;
    // Placed after the conversion of directions, so a kind that became 2 there ends up as 3 here,
    // while one switched off there stays off.
    if (app == 889 || app == kAnwendung_Kuvo) {
      if (o.Mindestbewehrung_DIN > 0) o.Mindestbewehrung_DIN = 3;
      if (o.Mindestbewehrung_EC2 > 0) o.Mindestbewehrung_EC2 = 3;
      o.Zusatz_Option_1_DIN = o.Zusatz_Option_1_EC2 = 0;
    }
  }
  // 6.
  if (app != 206 && app != 897) o.xd_Grenze_EC2 = 0.0;
  // Repeats for every application and level what steps 1 and 2 do for some, so the option ends up
  // as 0 in each case.
  o.Material_Option_2_DIN = o.Material_Option_2_EC2 = 0;
  // 7. Slowly hardening concrete only where the applications offer it.
  if (app != 206 && app != 897 && app != 925) o.Langsam_erhaertend_DIN = o.Langsam_erhaertend_EC2 = 0;
  // 8. This system: restraint from the member itself, central restraint.
  if (app == kAnwendung_Kuvo) {
    for (Fw_Satz z : {Fw_DIN_Satz(o), Fw_EC2_Satz(o)}) {
      // Values from 3 on are left alone, together with their Induzierung; below that the set goes
      // to the fixed pair 0 and 1.
      if (z.Erstrissbildung < 3) {
        z.Induzierung = 0;
        z.Erstrissbildung = 1;
      }
    }
    o.Riss_Option_1_DIN = o.Riss_Option_1_EC2 = 0;
  }
  // 9. The load part takes at least the restraint part's k_zt.
  for (Fw_Satz z : {Fw_DIN_Satz(o), Fw_EC2_Satz(o)})
    if (z.Rissbreite_Last != 0 && z.Erstrissbildung < 3 && z.kzt0 < z.kzt) z.kzt0 = z.kzt;
  // 10.
  o.Riss_Option_1_DIN = o.Riss_Option_1_EC2 = 0;
  // Overrules the 80 that the template sets before its check, so no record leaves the check with a
  // value here.
  o.dsigma_RskV_DIN = o.dsigma_RskV_EC2 = 0.0;
  // The second crack width follows the first at each check; a value entered for it alone does not
  // last.
  o.wk2_DIN = o.wk_DIN;
  o.wk2_EC2 = o.wk_EC2;
  // 11. The host's preset grade (none in this system); nothing keeps it.
  double preset_dichte = 0.0;
  (void)Get_Host_Faltwerk_Preset(&o, &preset_dichte);
  // 12. Material values of both sets.
  StahlBeton_Struct s;
  // 0 means success. If the structure cannot be made, the check goes on and both sets keep the
  // material values they have.
  if (Make_StahlBeton_Struct(&s, 1, 2) == 0) {
    Reset_StahlBeton_Werte(&s);
    // DIN first, then EC 2, in the same structure. The order is free, because each call writes its
    // own settings before it calculates.
    Materialwerte(s, Fw_DIN_Satz(o), 0, a);
    Materialwerte(s, Fw_EC2_Satz(o), 1, a);
  }
  Free_StahlBeton_Struct(&s);
  // 13. Concrete tension in the deflection check: the standard values.
  if (o.Betonzug_beruecksichtigen != 0 && o.Betonzug_Standardwerte != 0) {
    // Relies on step 12 having refreshed fctm_EC2, so a change of the EC 2 grade carries through
    // to strength and modulus here. With Betonzug_Standardwerte off, the user's own five values
    // stay untouched.
    o.fct_R = o.fctm_EC2;
    o.Ect_R = Calc_Ect_R(o.fct_R, 0.0);
    o.Entfestigung = 1;
    o.Faktor_Entfestigung = 1.0;
    o.Faktor_Mindestzug = 0.1;
  }
}

}  // namespace

// Stands in the check as the place where a host could preset a grade: it touches neither argument
// and reports -1 for none.
int Get_Host_Faltwerk_Preset(Faltwerk_BemeOps* /*ops*/, double* /*density*/) { return -1; }

// Returns 0 in every case, a null record included, so the result carries no information about
// changes made. Those show in ops and modul.
int Check_Faltwerk_BemeOps(Faltwerk_BemeOps* ops, BemeOps_Modul& modul) {
  if (ops == nullptr) return 0;
  Check_Record(*ops, modul);
  return 0;
}

// ---- Project file --------------------------------------------------------------

namespace {

void Write_Value(const Faltwerk_BemeOps* o, const Feld& f, FILE* file) {
  switch (f.kind) {
    case Kind::Int: Print_C(file, "%d", static_cast<int>(Get_Int(o, f))); break;
    // %lf stores six decimals, so a record read back can differ slightly from the one written;
    // compare the two with a tolerance.
    case Kind::Double: Print_C(file, "%lf", Get_Double(o, f)); break;
    case Kind::Const_Int: Print_C(file, "%d", 0); break;
    case Kind::Const_Double: Print_C(file, "%lf", 0.0); break;
  }
}

// Consumes exactly one token in every successful case, including constants and skipped words,
// since the next field depends on the file position. false means that the rest of the record
// cannot be assigned any more.
bool Read_Value(Faltwerk_BemeOps* o, const Feld& f, int version, FILE* file) {
  // In these two versions the flagged tokens are passed over as words, so text that is no number
  // does not stop the reading. In all other versions the same rows are read as numbers.
  if (((f.flags & kWort33) != 0 && version == 33) || ((f.flags & kWort38) != 0 && version == 38)) {
    // Version 33 keeps the defaults of what it skips; version 38 clears.
    if (!Skip_File_Word(file)) return false;
    // Reserve_Dbl_1 is the row this applies to: it is the only one with kWort38, and it holds a
    // double.
    if (version == 38 && f.kind == Kind::Double) Set_Double(o, f, 0.0);
    return true;
  }
  switch (f.kind) {
    case Kind::Int:
    case Kind::Const_Int: {
      std::int32_t v = 0;
      if (std::fscanf(file, "%" SCNd32, &v) != 1) return false;
      // For a constant token the number is read and dropped; the offset 0 in its row must not be
      // written to.
      if (f.kind == Kind::Int) Set_Int(o, f, v);
      return true;
    }
    case Kind::Double:
    case Kind::Const_Double: {
      double v = 0.0;
      // Infinity and NaN are refused here, before they can reach the range checks or the design.
      if (!Lies_Endliche_Zahl(file, v)) return false;  // every real finite
      if (f.kind == Kind::Double) Set_Double(o, f, v);
      return true;
    }
  }
  return false;
}

// The x/d limit of EN 1992-1-1 5.6.3 that older records of the applications
// 206 and 897 used: 0.45 up to C50/60 with normal-weight concrete, else 0.35.
double xd_Grenze_Alt(const Faltwerk_BemeOps& o) {
  // 54.9 lies between the strengths 50 and 55, so the comparison does not depend on rounding:
  // C50/60 still gives 0.45, C55/67 gives 0.35. Lightweight concrete gets 0.35 at any strength.
  return (o.fck_EC2 < 54.9 && std::fabs(o.Rohdichte_EC2 - kRohdichte_Normal) <= 0.1) ? 0.45 : 0.35;
}

// true means that the user wants the value of the uniaxial member design, which the caller stores
// as 0. The text shows the limit of the record that triggers the question; others in the same file
// may have had the other one.
bool Frage_xd(double xd) {
  char zeile[200];
  Format_C(zeile, sizeof zeile,
           "Sie wurde bisher mit xd/d = %.2lf festgelegt, jetzt kann sie positionsbezogen geändert werden.", xd);
  Init_Message_();
  Fill_Message_("EC 2: Bemessung:");
  Fill_Message_("Die Begrenzung der bezogenen Druckzonenhöhe steuert die Bewehrungsverteilung (Zug-/Druckbewehrung).");
  Fill_Message_(zeile);
  Fill_Message_("Bei xd/d = 0 (keine Begrenzung) wird der Wert aus der einachsigen Stabbemessung verwendet.");
  Fill_Message_("Soll der Wert aus der einachsigen Stabbemessung für alle Flächenpositionen verwendet werden?");
  return Answer_is_Yes_(0, 0) != 0;
}

// Corrections of records of older versions, in this order.
void Correct_Old_Version(Faltwerk_BemeOps& o, int version, BemeOps_Modul& modul, BemeOps_Lesung& lesung) {
  // Works on the values just read, with defaults in the fields the version did not store. Each
  // test names the first version that needs no correction, so a record passes through every later
  // correction too: one of version 30 gets all those below 33, 35, 36 and so on.
  const Fw_Anwendung a = Get_Faltwerk_Anwendung();
  if (version < 35) o.Strebenwinkel_vereinfacht_DIN = o.Strebenwinkel_vereinfacht_EC2 = 0;
  if (version < 33) o.kzt0_DIN = o.kzt0_EC2 = 1.0;
  // Version 33 stored these two as flagged words that the reader skips, so they are set explicitly
  // as in the versions before it.
  if (version == 33) o.kzt0_DIN = o.kzt0_EC2 = 1.0;
  // Versions 27 to 39 do contain a second crack width, but it is replaced by the first one.
  if (version < 40) {
    o.wk2_DIN = o.wk_DIN;
    o.wk2_EC2 = o.wk_EC2;
  }
  if (version < 42) {
    if (a.nummer == 206 || a.nummer == 897) {
      // Needs the strength and density of this record, so it must stay behind the reading of the
      // fields.
      o.xd_Grenze_EC2 = xd_Grenze_Alt(o);
      // The answer is kept in lesung and applies to all further records read with it, so the user
      // is asked once. After a no, each record still gets its own old limit, 0.45 or 0.35.
      if (!lesung.xd_gefragt) {
        lesung.xd_gefragt = true;
        lesung.xd_Antwort_ja = Frage_xd(o.xd_Grenze_EC2);
      }
      if (lesung.xd_Antwort_ja) o.xd_Grenze_EC2 = 0.0;
    } else {
      o.xd_Grenze_EC2 = 0.0;
    }
  }
  // Only reports; the method itself stays 1 here and is changed by the next check, at the latest
  // when the record is written.
  if (version < 26 && o.Transformationsverfahren == 1 &&
      (o.Bewehrungsanordnung == 2 || o.Bewehrungsanordnung == 3) && !modul.Transformation_gemeldet) {
    modul.Transformation_gemeldet = true;
    PrintMessage_(kTransformation_Text);
  }
  if (version <= 33)
    for (const Feld& f : kFelder) {
      // Older versions held other contents in these tokens, or none; zero gives the reserves one
      // known value whatever was read.
      if (!Reserviert(f)) continue;
      if (f.kind == Kind::Int) Set_Int(&o, f, 0);
      else if (f.kind == Kind::Double) Set_Double(&o, f, 0.0);
    }
  // Records before version 36 counted the steels before B550 and B600 were
  // added to the extended lists; only those lists moved their positions.
  if (version < 36 && Get_BSt_Liste_Erweitert() != 0) {
    const int ab = a.gueteliste == 7 ? -1 : 4;
    for (std::int32_t* g : {&o.Stahlguete_DIN, &o.Stahlguete_Bue_DIN, &o.Stahlguete_EC2, &o.Stahlguete_Bue_EC2})
      if (*g >= ab) *g += 5;
  }
  // The value 1 is also what the check enforces below option level 2; the table default for new
  // records is 0.
  if (version < 37) o.Schub_Option_4_DIN = o.Schub_Option_4_EC2 = 1;
  // Discards what versions 20 to 37 stored for the stress range and versions 27 to 37 for the
  // stirrup reinforcement.
  if (version < 38) {
    o.Grundbewehrung_Buegel = 0.0;
    o.dsigma_RskV_DIN = o.dsigma_RskV_EC2 = 0.0;
  }
  if (version < 41) {
    // Before version 22 the file has no fctm_EC2; the value used then is the one the defaults
    // brought in when the record was made.
    o.fct_R = o.fctm_EC2;
    o.Betonzug_beruecksichtigen = o.Betonzug_Standardwerte = o.Entfestigung = 1;
    o.Ect_R = Calc_Ect_R(o.fct_R, 0.0);
    o.Faktor_Entfestigung = 1.0;
    o.Faktor_Mindestzug = 0.1;
    if (a.nummer == 206 && !modul.Durchbiegung_gemeldet) {
      // The flag lives in modul, not in lesung, so the notice is not repeated for a second file
      // read with the same module state.
      modul.Durchbiegung_gemeldet = true;
      PrintMessage_(
          "EC 2 Durchbiegung Z2:\nDie Betonzugfestigkeit wird standardmäßig berücksichtigt.\n"
          "Sie kann bei Bedarf in den Nachweiseinstellungen abgewählt werden.");
    }
  }
}

}  // namespace

// Takes the record as non-const on purpose: it is checked first, so the caller's record and modul
// can change by being saved, and step 4 of the check can show its message.
void Write_Faltwerk_BemeOps(Faltwerk_BemeOps* ops, int tag, FILE* file, BemeOps_Modul& modul) {
  if (ops == nullptr || file == nullptr) return;
  Check_Faltwerk_BemeOps(ops, modul);
  // Tag and version open the record; the fields of the first file line follow on the same line.
  Print_C(file, "%d %d", tag, kFwOps_Version);
  int line = 1;
  for (const Feld& f : kFelder) {
    // Leaves out the last row, which has no place in the file.
    if (f.line == 0) continue;
    if (f.line != line) {
      line = f.line;
      // Breaks and indents are for people and for comparing files; the reader skips white space
      // and relies on the order of the tokens alone.
      std::fputs(line <= 17 ? "\n    " : "\n", file);
    } else if (!(line > 1 && f.place == 1)) {
      std::fputc(' ', file);
    }
    Write_Value(ops, f, file);
  }
  std::fputc('\n', file);
}

std::string Faltwerk_BemeOps_Bereichsfehler(const Faltwerk_BemeOps& o) {
  // Tests the central values of both sets first and names one violation at most; an empty text
  // means that all ranges are kept.
  std::string f = Stb_Bereichsfehler({{kStb_Max_Bewehrungsgrad, o.Max_Bewehrungsgrad},
                             {kStb_Rohdichte, o.Rohdichte_DIN, o.Rohdichte_EC2},
                             {kStb_Kriechzahl, o.Kriechzahl_DIN, o.Kriechzahl_EC2},
                             {kStb_Schwindmass, o.Schwindmass_DIN, o.Schwindmass_EC2},
                             {kStb_Querbew_Anteil, o.Querbew_Anteil_DIN, o.Querbew_Anteil_EC2},
                             {kStb_sigma_Rdmax_Faktor, o.sigma_Rdmax_Faktor_DIN, o.sigma_Rdmax_Faktor_EC2},
                             {kStb_Stabdurchmesser, o.Stabdurchmesser_1o_DIN, o.Stabdurchmesser_1o_EC2},
                             {kStb_Stabdurchmesser, o.Stabdurchmesser_2o_DIN, o.Stabdurchmesser_2o_EC2},
                             {kStb_Stabdurchmesser, o.Stabdurchmesser_1u_DIN, o.Stabdurchmesser_1u_EC2},
                             {kStb_Stabdurchmesser, o.Stabdurchmesser_2u_DIN, o.Stabdurchmesser_2u_EC2},
                             {kStb_wk, o.wk_DIN, o.wk_EC2},
                             {kStb_fyk, o.fyk_DIN, o.fyk_EC2},
                             {kStb_fyk, o.fyk_Bue_DIN, o.fyk_Bue_EC2}});
  // The further fields by their names (kStb_Optionsbereiche), in the
  // record's order.
  for (const Feld& feld : kFelder) {
    // The loop ends at the first finding, so a fault found above is not overwritten by a later
    // one.
    if (!f.empty()) break;
    if (!Ist_Feld(feld)) continue;
    // null means that no option range is listed for this name; such a field is accepted with any
    // value here.
    const Field_Range* b = Stb_Optionsbereich_von(feld.name);
    if (b == nullptr) continue;
    // A 32-bit integer fits a double exactly, so both kinds can share one comparison.
    const double v = feld.kind == Kind::Int ? Get_Int(&o, feld) : Get_Double(&o, feld);
    if (!In_Range(*b, v)) f = Stb_Bereichstext(*b, v, Stb_EC2_Feld(feld.name));
  }
  return f;
}

// Reads one record in four stages: defaults, tokens, corrections for the version, range check. The
// caller owns the result and frees it with Free_Faltwerk_BemeOps. null means no memory, a damaged
// or too new record, or a value out of range. The result has not been through
// Check_Faltwerk_BemeOps since its values were read.
Faltwerk_BemeOps* Read_Faltwerk_BemeOps(int* tag, FILE* file, BemeOps_Modul& modul, BemeOps_Lesung& lesung,
                                        std::string* befund) {
  // Starting from a full set of defaults is what gives fields newer than the file their values.
  Faltwerk_BemeOps* ops = Make_Faltwerk_BemeOps(modul);
  if (ops == nullptr) return nullptr;
  // Every failure after this point has to leave through here, or the half-filled record would
  // leak.
  auto fail = [&]() -> Faltwerk_BemeOps* {
    Free_Faltwerk_BemeOps(ops);
    return nullptr;
  };
  int head_tag = 0, version = 0;
  if (file == nullptr || std::fscanf(file, "%d %d", &head_tag, &version) != 2) return fail();
  // Handed out as soon as the header is read, so the caller has the tag even if the record is
  // refused afterwards.
  if (tag != nullptr) *tag = head_tag;
  // A newer record may hold tokens that this table does not know, and reading on would shift every
  // value after them.
  if (version > kFwOps_Version) return fail();
  // A negative version marks a record without fields: the defaults are the result, and the file
  // stands just behind the header.
  if (version < 0) return ops;
  for (const Feld& f : kFelder) {
    // Keeps table and file in step. For a version 17 record, kzt_DIN (from 5) is read, while
    // dsigma_RskV_DIN (from 20) and the constant before it consume nothing.
    if (f.line == 0 || version < f.from_version) continue;
    if (!Read_Value(ops, f, version, file)) return fail();
  }
  // These fields are read to keep the position in the file, but their stored values are not used;
  // they go back to the table defaults.
  ops->Schub_Option_3_DIN = ops->Schub_Option_3_EC2 = 0;
  ops->Riss_Option_2_DIN = -1;
  // A stored mask would turn the next copy of this record into a partial one.
  ops->Gruppenmaske = 0;
  // Runs before the range check, so that a record is judged by its corrected values and not by
  // what an old version left in a field.
  Correct_Old_Version(*ops, version, modul, lesung);
  // A value outside its field's range is not taken (the record is refused).
  const std::string bereich = Faltwerk_BemeOps_Bereichsfehler(*ops);
  if (!bereich.empty()) {
    // Filled for a range violation only. If null comes back and this text is unchanged, the cause
    // was memory or the file itself.
    if (befund != nullptr) *befund = bereich;
    return fail();
  }
  return ops;
}

}  // namespace kuvo
