// EC2 block: defaults by design code, the "#EC2" section of versions 0 to
// 20, validation, comparison, copy and the delivered German block.
//
// Eurocode values: the recommended values of EN 1992-1-1:2004+AC:2010,
// EN 1992-1-2:2004 and EN 1992-2:2005 at the clauses named in ec2.h. German
// values: DIN 1045-1:2008-08 (and the 2001 edition for the joint values).
#include "codes/ec2.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "codes/beiwert_bereiche.h"
#include "codes/codenames.h"
#include "codes/nad.h"
#include "codes/nadhost.h"
#include "codes/nadio.h"

namespace kuvo {

namespace {

// Init_NAD_EC2_Params_Norm gives these two design codes the block's own defaults; every other code
// gets the German column.
constexpr int kNorm_EC2 = 4;
constexpr int kNorm_EC2_Bruecke = 21;

// The German column (DIN 1045-1). The bridge stress limits and the
// prestress factors are not touched.
void Apply_DIN_Values(NAD_EC2_Params* p) {
  // Both twelve-value tables share one order of exposure classes: slots 6 and 7 are XD1 and XD2,
  // slots 9 and 10 are XS1 and XS2. The loop clears the whole gamma allowance first, so the four
  // entries set after it must stay below the loop.
  const double c_min[12] = {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
  for (int i = 0; i < 12; ++i) {
    p->c_min_dur[i] = c_min[i];
    p->dc_dur_gamma[i] = 0;
  }
  p->dc_dur_gamma[6] = 1.0;  // XD1
  p->dc_dur_gamma[7] = 0.5;  // XD2
  p->dc_dur_gamma[9] = 1.0;  // XS1
  p->dc_dur_gamma[10] = 0.5; // XS2
  // Only the fourth column changes, for buildings and bridges alike; the other gamma_c columns and
  // all of gamma_s keep what the block already holds.
  p->gamma_c[3] = p->gamma_c_Bruecke[3] = 1.3;
  p->dc_dev = 1.5;
  p->alpha_cc = 0.85;
  p->alpha_cc_pl = 0.85;
  p->alpha_ct_pl = 1.0;
  p->alpha_lcc = 0.75;
  p->alpha_lct = 1.0;
  p->gamma_cE = 1.5;
  p->As_min_Balken = 1.0;
  p->As_min_Stuetze = 0.15;
  p->Asv_min_Wand = 0.0015;
  p->As_min_Balken_Grenze = 0;
  p->As_min_Stuetze_Grenze = 0;
  const double k[6] = {0.64, 0.8, 0.72, 0.8, 0.7, 0.85};
  for (int i = 0; i < 6; ++i) p->k_Umlagerung[i] = k[i];
  p->Koeff_V12 = 0.8;
  p->C_Rdc = 0.15;
  p->v_min = 0;
  p->k1_V = 0.12;
  p->nu_V = p->nu_T = 0.75;
  p->C_lRdc = 0.15;
  p->vl_min = 0;
  p->kl1 = 0.12;
  p->nul_V = p->nul_T = 0.75;
  // 0.5773503 is the cotangent of 60 degrees and 3.0 that of about 18.4 degrees, so the pair
  // bounds the strut angle from both sides.
  p->cot_min = 0.5773503;
  p->cot_max = 3.0;
  p->nu1 = 0.75;
  p->nu1l = 0.75;
  p->alpha_cw = 1.0;
  p->k_624 = 0;
  // The joint values depend on the edition set in the process at the moment of the call. With a
  // nonzero edition the first joint class gets c = 2.4, mu = 1.0 and nu = 0.75; with zero it gets
  // 0.5, 0.9 and 0.7.
  const bool older_edition = Get_Norm_Ausgabe() != 0;
  const double c_old[4] = {2.4, 2.0, 1.4, 0}, c_new[4] = {0.5, 0.4, 0.2, 0};
  const double mu_old[4] = {1.0, 0.7, 0.6, 0.5}, mu_new[4] = {0.9, 0.7, 0.6, 0.5};
  const double nu_new[4] = {0.7, 0.5, 0.2, 0};
  for (int i = 0; i < 4; ++i) {
    p->Fuge_c[i] = older_edition ? c_old[i] : c_new[i];
    p->Fuge_mu[i] = older_edition ? mu_old[i] : mu_new[i];
    // The older edition has no table of its own here and takes nu_V for all four classes, so nu_V
    // must be assigned before this loop.
    p->Fuge_nu[i] = older_edition ? p->nu_V : nu_new[i];
  }
  p->rho_w_min = 0.16;
  p->k_p = 1.0;
  p->Riss_k3 = 0;
  p->Riss_k4 = 1.0 / 3.6;
  p->Ermuedung_k1 = 1.0;
  const double K[5] = {1.0, 0.8, 0.6, 0.7, 2.4};
  for (int i = 0; i < 5; ++i) p->K_Wert[i] = K[i];
  p->beta1 = 0.25;
  p->Brand_lambda_c_Faktor = 0;
  p->Brand_k = 1.0;
  p->Brand_k_m = 1.0;
  p->lambda_lim = 16.0;
  // The bridge fields take the German values of the building fields.
  p->B_alpha_cc = p->alpha_cc;
  // alpha_ct is not assigned in this function, so the bridge field takes the value the block came
  // in with. The copies around it need the building values set above and must stay after them.
  p->B_alpha_ct = p->alpha_ct;
  p->B_C_Rdc = p->C_Rdc;
  p->B_v_min = p->v_min;
  p->B_k1 = p->k1_V;
  p->B_cot_min = p->cot_min;
  p->B_cot_max = p->cot_max;
  p->B_alpha_cw = p->alpha_cw;
  p->B_nu1 = p->nu1;
  p->B_Ermuedung_k1 = p->Ermuedung_k1;
  p->B_As_min_Stuetze = p->As_min_Stuetze;
  p->B_As_min_Grenze = p->As_min_Stuetze_Grenze;
  p->F_k2 = kEC2_Wert;
  p->F_k4 = kEC2_Wert;
}

// The partial factors of the body, each held to its range where it is read
// (a refusal names the line that holds it).
constexpr Field_Range kGamma_c = Teilsicherheit_Bereich("Teilsicherheitsbeiwert γc");
constexpr Field_Range kGamma_s = Teilsicherheit_Bereich("Teilsicherheitsbeiwert γs");
constexpr Field_Range kGamma_c_ser = Teilsicherheit_Bereich("Teilsicherheitsbeiwert γc,ser");
constexpr Field_Range kGamma_s_ser = Teilsicherheit_Bereich("Teilsicherheitsbeiwert γs,ser");
constexpr Field_Range kGamma_cE = Teilsicherheit_Bereich("Teilsicherheitsbeiwert γcE");
constexpr Field_Range kGamma_M_fi = Teilsicherheit_Bereich("Teilsicherheitsbeiwert γM,fi");

// The reader of a body: the layout below visits every field with it.
class Body_Reader {
 public:
  // The scanner and file_ work on the same stream; file_ is kept so that Word_D can ask for the
  // position.
  explicit Body_Reader(FILE* file) : file_(file), in_(file) {}
  void I(int& v) { in_.Int(v); }
  void D(double& v) { in_.Num(v); }
  // A switch of lo to hi: one outside is reported at its own place, and the
  // body is read on (Validate puts the switch in its range for the readers
  // that do not collect faults).
  void S(int& v, int lo, int hi) {
    // The value is range checked only when the number itself could be read, so one bad word does
    // not give two reports. An outside value stays in v until Validate replaces it.
    if (in_.Int(v) && (v < lo || v > hi))
      NAD_Report_Fault(in_.Last_Start(), "Schalter = " + std::to_string(v) + " liegt außerhalb von " +
                                             std::to_string(lo) + " bis " + std::to_string(hi));
  }
  // A switch between a value and the code's formula.
  void Form(int& v) { S(v, kEC2_Wert, kEC2_Formel); }
  // A number held to its range.
  void R(double& v, const Field_Range& range) { in_.Num(v, range); }
  // A number read as a word, converted once the version is known (version
  // 12 holds a word of its own there).
  void Word_D(double& v) {
    // There is one pending slot, which is enough because the layout calls Word_D once. A second
    // call would overwrite the first target and leave it unconverted.
    pending_ = &v;
    word_at_ = in_.Ok() ? std::ftell(file_) : -1;
    in_.Word(word_);
  }
  void Skip_Word() {
    std::string ignored;
    in_.Word(ignored);
  }
  // Text belongs to the written layout only. The reader ignores it, which lets one layout function
  // serve both directions.
  void Txt(const char*) {}
  void Finish_Word(int version) {
    // When nothing is pending, the scan has failed or the version is 12, the target keeps the
    // default from the initialisation.
    if (pending_ == nullptr || !in_.Ok() || version == 12) return;
    char* end = nullptr;
    const double v = std::strtod(word_.c_str(), &end);
    // The whole word must be consumed and the result finite: "1.5" is stored, while "1.5x", "nan"
    // and "1e999" are refused at the place where the word was read.
    if (end == word_.c_str() + word_.size() && std::isfinite(v))
      *pending_ = v;
    else
      in_.Refuse("«" + word_.substr(0, 40) + "» ist keine Zahl", word_at_);
  }
  NAD_Scanner& Scanner() { return in_; }

 private:
  FILE* file_;
  NAD_Scanner in_;
  double* pending_ = nullptr;
  std::string word_;
  long word_at_ = -1;
};

// Offers the same member names as Body_Reader, so Body_Head and Body_Tail compile against either
// one. Arguments come by value, which allows a const block. Ranges and switch limits are ignored
// on writing: a value goes out as the block holds it.
class Body_Writer {
 public:
  explicit Body_Writer(FILE* file) : out_(file) {}
  void I(int v) { out_.Int(v); }
  void D(double v) { out_.Num(v, 6); }
  void S(int v, int, int) { I(v); }
  void Form(int v) { I(v); }
  void R(double v, const Field_Range&) { D(v); }
  void Word_D(double v) { D(v); }
  void Skip_Word() {}
  void Txt(const char* text) { out_.Text(text); }
  bool Ok() const { return out_.Ok(); }

 private:
  NAD_Writer out_;
};

// Lines 1 to 7 of the body, which every version holds.
template <class P, class V>
void Body_Head(P& p, V& v) {
  // The order of these calls is the file format, for reading and writing at once. Moving, adding
  // or dropping one shifts every later number in existing files.
  v.Form(p.F_k2); v.Form(p.F_k4);
  v.Form(p.F_As_Balken); v.Form(p.F_v_min);
  v.Form(p.F_nu); v.Form(p.F_vl_min);
  v.Form(p.F_nul); v.Form(p.F_nu1);
  v.Form(p.F_rho_w); v.D(p.dc_dev);
  v.D(p.dc_dur_st); v.D(p.dc_dur_add);
  v.D(p.gamma_F_fat); v.D(p.alpha_ct);
  v.Txt("\n");
  v.D(p.As_min_Balken); v.D(p.rho_w_min); v.D(p.cot_f_Zug); v.D(p.cot_f_Druck);
  for (int i = 0; i < 4; ++i) v.D(p.k_Umlagerung[i]);
  v.Txt("\n");
  v.D(p.k_Umlagerung[4]); v.D(p.k_Umlagerung[5]); v.D(p.nu_T); v.D(p.C_Rdc); v.D(p.v_min);
  v.D(p.k1_V); v.D(p.nu_V); v.D(p.C_lRdc); v.D(p.vl_min); v.D(p.kl1);
  v.Txt("\n");
  v.D(p.nul_V); v.D(p.cot_min); v.D(p.cot_max); v.Word_D(p.Reserve2); v.D(p.nu1);
  v.D(p.alpha_cw); v.D(p.k_624); v.D(p.Ermuedung_k1); v.D(p.Riss_k3); v.D(p.Riss_k4);
  v.Txt("\n");
  // The values alternate, c and mu of one class and then of the next. The matching Fuge_nu values
  // came later and stand in the tail.
  for (int i = 0; i < 4; ++i) {
    v.D(p.Fuge_c[i]);
    v.D(p.Fuge_mu[i]);
  }
  v.Txt("\n");
  for (auto& c : p.c_min_dur) v.D(c);
  v.Txt("\n");
  for (auto& c : p.dc_dur_gamma) v.D(c);
  v.Txt("\n");
}

// Lines 9 to 31, each from the version that brought it.
template <class P, class V>
void Body_Tail(P& p, int version, V& v) {
  // The blocks add up: a body of version 5 runs through those of versions 1 to 5 and stops there.
  // Fields of later blocks keep their initial defaults unless Convert_Older_Version fills them.
  if (version >= 1) {
    v.Form(p.F_nu1l); v.D(p.nu1l);
    if (version == 12) v.Skip_Word(); else v.D(p.Reserve1);
    v.Txt("\n");
  }
  if (version >= 2) {
    v.Form(p.F_As_Stuetze); v.D(p.As_min_Stuetze); v.Form(p.F_Asv_Wand); v.D(p.Asv_min_Wand);
    v.Txt("\n");
  }
  if (version >= 3) {
    v.I(p.Lambda_c_Schalter); v.D(p.Brand_lambda_c_Faktor); v.S(p.Stahlklasse_X, 0, 1);
    v.Txt("\n");
  }
  // Version 19 alone holds this factor here, ahead of the K values and without a line break. From
  // version 20 it is the last number of the body, so no version reads it twice.
  if (version == 19) v.R(p.gamma_M_fi, kGamma_M_fi);
  if (version >= 4) {
    for (auto& k : p.K_Wert) v.D(k);
    v.Txt("\n");
  }
  if (version >= 5) {
    v.D(p.alpha_cc); v.D(p.alpha_cc_pl); v.D(p.alpha_ct_pl);
    v.Txt("\n");
  }
  if (version >= 6) {
    v.D(p.k_p);
    v.Txt("\n");
  }
  if (version >= 7) {
    v.D(p.beta1); v.D(p.nul_T); v.D(p.k1_Abstand); v.D(p.beta2);
    // Version 12 holds two words here that are not taken as numbers; they must still be consumed
    // or the limits after them would be read from the wrong place.
    if (version == 12) {
      v.Skip_Word();
      v.Skip_Word();
    } else if (version < 14) {
      // Taken as 1.0 below: these versions held no factors there.
      v.D(p.gamma_c_ser);
      // Read without a range, since a value that is replaced by 1.0 anyway must not cause a
      // refusal.
      v.D(p.gamma_s_ser);
    } else {
      v.R(p.gamma_c_ser, kGamma_c_ser);
      v.R(p.gamma_s_ser, kGamma_s_ser);
    }
    v.D(p.As_min_Stuetze_Grenze); v.D(p.As_min_Balken_Grenze);
    v.Txt("\n");
    for (int i = 0; i < 4; ++i) {
      v.R(p.gamma_c[i], kGamma_c);
      v.R(p.gamma_s[i], kGamma_s);
    }
    v.Txt("\n");
    // Variant enters the body with version 7. Convert_Older_Version decides by it whether the
    // German values apply, so for older bodies the default of the block decides.
    v.S(p.Reserve_Int, 0, 2); v.I(p.Variant);
    v.Txt("\n");
    for (auto& n : p.Fuge_nu) v.D(n);
    v.Txt("\n");
    v.D(p.alpha_lcc); v.D(p.alpha_lct);
    v.Txt("\n");
  }
  if (version >= 8) {
    v.S(p.Brand_Betonklasse, 1, 3); v.D(p.Brand_k);
    v.Txt("\n");
  }
  if (version >= 9) { v.R(p.gamma_cE, kGamma_cE); v.Txt("\n"); }
  if (version >= 10) { v.D(p.Brand_k_m); v.Txt("\n"); }
  if (version >= 11) { v.Form(p.F_lambda_lim); v.D(p.lambda_lim); v.Txt("\n"); }
  if (version >= 12) { v.D(p.Koeff_V12); v.Txt("\n"); }
  if (version >= 15) {
    v.D(p.B_alpha_cc); v.D(p.B_alpha_ct); v.D(p.B_C_Rdc); v.D(p.B_v_min); v.D(p.B_k1);
    v.D(p.B_cot_min); v.D(p.B_cot_max); v.D(p.B_alpha_cw); v.D(p.B_nu1);
    v.D(p.B_Ermuedung_k1); v.D(p.B_As_min_Stuetze); v.D(p.B_As_min_Grenze);
    v.Txt("\n");
    v.Form(p.F_B_As_Stuetze); v.Form(p.F_B_v_min); v.Form(p.F_B_nu1);
    v.Txt("\n");
  }
  if (version >= 16) {
    for (int i = 0; i < 5; ++i) {
      // An extra blank goes before the second, third and fourth value only. It affects the written
      // text; the reader ignores it.
      if (i > 0 && i < 4) v.Txt(" ");
      v.D(p.B_Spannung_k[i]);
    }
    v.Txt("\n");
  }
  if (version >= 17) {
    for (int i = 0; i < 4; ++i) {
      v.R(p.gamma_c_Bruecke[i], kGamma_c);
      v.R(p.gamma_s_Bruecke[i], kGamma_s);
    }
    v.Txt("\n");
    v.D(p.r_sup_Vor); v.D(p.r_inf_Vor); v.D(p.r_sup_Nach); v.D(p.r_inf_Nach);
    v.Txt("\n");
  }
  // No line break follows, so in version 20 gamma_M_fi stands on the same line as this number.
  if (version >= 18) v.D(p.theta0_Nenner);
  if (version >= 20) { v.R(p.gamma_M_fi, kGamma_M_fi); v.Txt("\n"); }
}

// Runs once, after the whole body is read, because it needs Variant and overwrites fields. The
// steps are independent thresholds: version 6 passes through all that apply, version 16 only
// through the last, version 17 and above through none.
void Convert_Older_Version(NAD_EC2_Params* p, int version) {
  const bool german = p->Variant != 0;
  if (version < 7) {
    // A stored 0.035 becomes 0.0525. A second run would apply the factor again.
    p->v_min *= 1.5;  // older bodies held v_min without the factor 1.5
    p->nul_T = p->nul_V;
    p->nu_T = p->nu_V;
  }
  if (version < 14) p->gamma_c_ser = p->gamma_s_ser = 1.0;
  if (version < 15 && german) {
    // These are not the copies made in Apply_DIN_Values: the cotangent runs from 1.0 to 1.75 here,
    // against 0.577 to 3.0 there, and the reinforcement limit is 0.003 instead of 0. Without a
    // German variant the bridge fields keep their defaults.
    p->B_alpha_cc = 0.85;
    p->B_alpha_ct = 1.0;
    p->B_C_Rdc = 0.15;
    p->B_v_min = 0.0525;
    p->B_k1 = 0.12;
    p->B_cot_min = 1.0;
    p->B_cot_max = 1.75;
    p->B_alpha_cw = 1.0;
    p->B_nu1 = 0.75;
    p->B_Ermuedung_k1 = 1.0;
    p->B_As_min_Stuetze = 0.15;
    p->B_As_min_Grenze = 0.003;
    p->F_B_As_Stuetze = kEC2_Formel;
    p->F_B_v_min = kEC2_Formel;
    p->F_B_nu1 = kEC2_Wert;
  }
  if (version < 16 && german) {
    const double k[5] = {0.6, 0.45, 0.8, 1.0, 0.65};
    for (int i = 0; i < 5; ++i) p->B_Spannung_k[i] = k[i];
  }
  if (version < 17) {
    // Only the fourth concrete factor depends on the variant, 1.3 for German sets and 1.2 for the
    // others; the steel factors are the same for both.
    const double gc[4] = {1.5, 1.5, 1.5, german ? 1.3 : 1.2}, gs[4] = {1.15, 1.15, 1.15, 1.0};
    for (int i = 0; i < 4; ++i) {
      p->gamma_c_Bruecke[i] = gc[i];
      p->gamma_s_Bruecke[i] = gs[i];
    }
    if (german) {
      p->r_sup_Vor = 1.05;
      p->r_inf_Vor = 0.95;
      p->r_sup_Nach = 1.10;
      p->r_inf_Nach = 0.90;
    } else {
      p->r_sup_Vor = p->r_sup_Nach = 1.0;
      p->r_inf_Vor = 1.0;
    }
  }
}

void Validate(NAD_EC2_Params* p) {
  // With a variant set, both fire factors are fixed at 1.0, whatever the body held.
  if (p->Variant != 0) p->Brand_k = p->Brand_k_m = 1.0;
  p->gamma_M_fi = 1.0;  // EN 1992-1-2, 2.3: γM,fi = 1.0 in every set
  for (int* form : {&p->F_As_Balken, &p->F_As_Stuetze, &p->F_Asv_Wand, &p->F_k2, &p->F_k4,
                    &p->F_v_min, &p->F_nu, &p->F_vl_min, &p->F_nul, &p->F_nu1, &p->F_nu1l,
                    &p->F_rho_w, &p->F_lambda_lim, &p->F_B_As_Stuetze, &p->F_B_v_min,
                    &p->F_B_nu1})
    if (*form < kEC2_Wert || *form > kEC2_Formel) *form = kEC2_Formel;
  if (p->Stahlklasse_X < 0 || p->Stahlklasse_X > 1) p->Stahlklasse_X = 0;
  // An outside value falls back to a fixed choice and is not clamped to the nearer limit: 5
  // becomes 1, not 2.
  if (p->Reserve_Int < 0 || p->Reserve_Int > 2) p->Reserve_Int = 1;
  if (p->Brand_Betonklasse < 1 || p->Brand_Betonklasse > 3) p->Brand_Betonklasse = 1;
}

// The numbers of a block as one list for the comparison: every double but
// the two reserve doubles, then the switches.
template <class P, class F>
void For_Each_Number(P& p, F&& f) {
  // Compare_NAD_EC2_Params pairs the numbers of two blocks by position, so the order must not
  // depend on the content. A field added to the block has to be listed here or in For_Each_Switch,
  // or differences in it go unnoticed.
  for (auto& v : p.c_min_dur) f(v);
  for (auto& v : p.dc_dur_gamma) f(v);
  for (auto* t : {&p.gamma_c, &p.gamma_s, &p.gamma_c_Bruecke, &p.gamma_s_Bruecke})
    for (auto& v : *t) f(v);
  for (auto* t : {&p.Fuge_c, &p.Fuge_mu, &p.Fuge_nu})
    for (auto& v : *t) f(v);
  for (auto& v : p.k_Umlagerung) f(v);
  for (auto& v : p.K_Wert) f(v);
  for (auto& v : p.B_Spannung_k) f(v);
  for (auto* v : {&p.gamma_c_ser, &p.gamma_s_ser, &p.dc_dev, &p.dc_dur_st, &p.dc_dur_add,
                  &p.alpha_cc, &p.alpha_ct, &p.alpha_cc_pl, &p.alpha_ct_pl, &p.alpha_lcc,
                  &p.alpha_lct, &p.gamma_cE, &p.As_min_Balken, &p.As_min_Stuetze,
                  &p.Asv_min_Wand, &p.As_min_Balken_Grenze, &p.As_min_Stuetze_Grenze,
                  &p.Koeff_V12, &p.C_Rdc, &p.v_min, &p.k1_V, &p.nu_V, &p.nu_T, &p.C_lRdc,
                  &p.vl_min, &p.kl1, &p.nul_V, &p.nul_T, &p.cot_min, &p.cot_max, &p.nu1,
                  &p.nu1l, &p.alpha_cw, &p.k_624, &p.rho_w_min, &p.cot_f_Zug, &p.cot_f_Druck,
                  &p.k_p, &p.Riss_k3, &p.Riss_k4, &p.Ermuedung_k1, &p.gamma_F_fat,
                  &p.k1_Abstand, &p.beta1, &p.beta2, &p.theta0_Nenner, &p.gamma_M_fi,
                  &p.Brand_lambda_c_Faktor, &p.Brand_k, &p.Brand_k_m, &p.lambda_lim,
                  &p.B_alpha_cc, &p.B_alpha_ct, &p.B_C_Rdc, &p.B_v_min, &p.B_k1, &p.B_cot_min,
                  &p.B_cot_max, &p.B_alpha_cw, &p.B_nu1, &p.B_Ermuedung_k1,
                  &p.B_As_min_Stuetze, &p.B_As_min_Grenze, &p.r_sup_Vor, &p.r_sup_Nach,
                  &p.r_inf_Vor, &p.r_inf_Nach})
    f(*v);
}

template <class P, class F>
void For_Each_Switch(P& p, F&& f) {
  // Format is left out, as it takes no part in the comparison of values.
  for (auto* v : {&p.Variant, &p.Reserve_Int, &p.F_As_Balken, &p.F_As_Stuetze, &p.F_Asv_Wand,
                  &p.F_k2, &p.F_k4, &p.F_v_min, &p.F_nu, &p.F_vl_min, &p.F_nul, &p.F_nu1,
                  &p.F_nu1l, &p.F_rho_w, &p.Lambda_c_Schalter, &p.Stahlklasse_X,
                  &p.Brand_Betonklasse, &p.F_lambda_lim, &p.F_B_As_Stuetze, &p.F_B_v_min,
                  &p.F_B_nu1})
    f(*v);
}

}  // namespace

void Init_NAD_EC2_Params_Norm(int design_code, NAD_EC2_Params* block) {
  if (block == nullptr) return;
  if (design_code == kNorm_EC2 || design_code == kNorm_EC2_Bruecke) {
    *block = NAD_EC2_Params{};
    return;
  }
  // The German defaults keep the bridge stress limits and prestress factors.
  double stress[5];
  // Saved before the reset below wipes them. For German codes the block must therefore already
  // hold meaningful values when it comes in.
  for (int i = 0; i < 5; ++i) stress[i] = block->B_Spannung_k[i];
  const double r[4] = {block->r_sup_Vor, block->r_sup_Nach, block->r_inf_Vor, block->r_inf_Nach};
  *block = NAD_EC2_Params{};
  Apply_DIN_Values(block);
  for (int i = 0; i < 5; ++i) block->B_Spannung_k[i] = stress[i];
  block->r_sup_Vor = r[0];
  block->r_sup_Nach = r[1];
  block->r_inf_Vor = r[2];
  block->r_inf_Nach = r[3];
}

void Init_NAD_EC2_Params(NAD_EC2_Params* block) { Init_NAD_EC2_Params_Norm(kNorm_EC2, block); }

void Read_NAD_EC2_Params(FILE* file, NAD_EC2_Params* block) {
  if (file == nullptr || block == nullptr) return;
  // Defaults come first, so every field that an old or broken body does not deliver still has a
  // value.
  Init_NAD_EC2_Params(block);
  Body_Reader in(file);
  Body_Head(*block, in);
  int version = 0;
  if (!in.Scanner().Int(version)) {
    // The switches read so far are still put in their range.
    Validate(block);
    if (NAD_Trace) std::printf(" EC2:              (failed)\n");
    return;
  }
  // Must come before the tail: a fault there would leave the scanner not Ok, and Finish_Word would
  // then skip the conversion.
  in.Finish_Word(version);
  Body_Tail(*block, version, in);
  // The switches and partial factors were held to their ranges where they
  // were read; Validate puts the switches in their range.
  Convert_Older_Version(block, version);
  Validate(block);
  if (NAD_Trace && in.Scanner().Ok()) std::printf(" EC2: version=%2d  (ok)\n", version);
  if (NAD_Trace && !in.Scanner().Ok()) std::printf(" EC2:              (failed)\n");
}

int Write_NAD_EC2_Params(FILE* file, const NAD_EC2_Params* block) {
  if (file == nullptr || block == nullptr) return 0;
  Body_Writer out(file);
  Body_Head(*block, out);
  out.I(kNAD_EC2_Version);
  out.Txt("\n");
  Body_Tail(*block, kNAD_EC2_Version, out);
  return out.Ok() ? 1 : 0;
}

void Copy_NAD_EC2_Params(NAD_EC2_Params* target, const NAD_EC2_Params* source) {
  if (target == nullptr || source == nullptr || target == source) return;
  // Format and the two reserve numbers belong to the target. They are saved, overwritten by the
  // full assignment and put back, so fields added later are copied without a change here.
  const int format = target->Format;
  const double reserve1 = target->Reserve1, reserve2 = target->Reserve2;
  *target = *source;
  target->Format = format;
  target->Reserve1 = reserve1;
  target->Reserve2 = reserve2;
}

int Compare_NAD_EC2_Params(const NAD_EC2_Params* a, const NAD_EC2_Params* b) {
  // The result is 1 for different and 0 for equal. A null block counts as different, even when
  // both are null.
  if (a == nullptr || b == nullptr) return 1;
  // A block whose Format is not positive is reported as equal without looking at its values.
  if (a->Format <= 0 || b->Format <= 0) return 0;
  std::vector<double> x, y;
  For_Each_Number(*a, [&x](const double& v) { x.push_back(v); });
  For_Each_Number(*b, [&y](const double& v) { y.push_back(v); });
  // Numbers may differ by 0.0001: 1.5 and 1.50005 count as equal, 1.5 and 1.5002 do not. The tiny
  // addition absorbs rounding when the difference is just at the limit. Switches are compared
  // exactly.
  for (std::size_t i = 0; i < x.size(); ++i)
    if (std::fabs(x[i] - y[i]) > 0.0001 + 1e-12) return 1;
  std::vector<int> s, t;
  For_Each_Switch(*a, [&s](const int& v) { s.push_back(v); });
  For_Each_Switch(*b, [&t](const int& v) { t.push_back(v); });
  return s == t ? 0 : 1;
}

namespace {
// Process state: the delivered German set, read on the first call and kept
// for the run (Reset_NAD_EC2_Deutschland forgets it).
std::unique_ptr<NAD_Record> German_Set;
}  // namespace

double EC2_DE_Kappa1(double d_mm) {
  // The negated test also sends a NaN depth to the value for up to 600 mm. Between 600 and 800 mm
  // the result is linear, so 700 mm gives the mean of the two constants.
  if (!(d_mm > 600.0)) return kEC2_DE_Kappa1_Bis600;
  if (d_mm >= 800.0) return kEC2_DE_Kappa1_Ab800;
  return kEC2_DE_Kappa1_Bis600 + (kEC2_DE_Kappa1_Ab800 - kEC2_DE_Kappa1_Bis600) * (d_mm - 600.0) / 200.0;
}

void Reset_NAD_EC2_Deutschland() { German_Set.reset(); }

void Get_NAD_EC2_Deutschland(NAD_EC2_Params* block) {
  if (block == nullptr) return;
  if (!German_Set) {
    // The record is stored before loading and stays after a failure, so the message appears once
    // and not on every call; a new attempt needs Reset_NAD_EC2_Deutschland.
    German_Set = std::make_unique<NAD_Record>();
    NAD_Record* german = German_Set.get();
    Init_NAD_EC2_Params(&german->EC2);
    std::string fault;
    if (Load_NAD_Set(0, "Deutschland", german, &fault) == 0)
      NAD_Message("Installationsfehler",
                  {"Das Anwendungsdokument «Deutschland»",
                   "kann nicht vollständig gelesen werden:", fault,
                   "Für den Betonbau werden die Empfehlungswerte",
                   "der Eurocodes verwendet!"});
  }
  // The caller gets a copy and can change it without touching the kept set; its own Format and
  // reserve numbers remain.
  Copy_NAD_EC2_Params(block, &German_Set->EC2);
}

}  // namespace kuvo
