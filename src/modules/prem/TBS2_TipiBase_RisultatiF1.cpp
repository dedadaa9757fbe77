// The phase-1 results of a TBS span: the governing factor and check of the
// span, the answers per position, the text lines of every check with their
// report and inspector output, and the stored form by release.
#include <cmath>
#include <algorithm>

#include "modules/prem/TBS2_TipiBase.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Rtfdoc.h"

namespace prem {

using vantor::TFlusso;
using TR = TTBS2_DatiGen_TipoRel;

// Indexed by TVerF1Pos, so the entries must keep the order of that enumeration, with Vf1P_VerNone
// on the empty first slot. get_NomeVerifica refuses positions beyond Vf1P_Ver7SezD before it
// indexes here.
const char* const NomiVerificheF1[11] = {
    "",
    "Verifica 1: Taglio su appoggio Sx",
    "Verifica 1: Taglio su appoggio Dx",
    "Verifica 2: Trazione del corrente inferiore in mezzeria",
    "Verifica 3: Stabilità del corrente superiore in mezzeria",
    "Verifica 4: Stabilità del diagonale iniziale d\u2019anima (APPOGGIO)",
    "Verifica 4: Stabilità del diagonale finiale d\u2019anima (APPOGGIO)",
    "Verifica 5: Deformabilità",
    "Verifica 6: Resistenza del fondello in c.a.",
    "Verifica 7: Stabilità del diagonale iniziale d\u2019anima (FINE PASSO DIMEZZATO)",
    "Verifica 7: Stabilità del diagonale finiale d\u2019anima (FINE PASSO DIMEZZATO)",
};
// Same index as NomiVerificheF1, but the left and right positions of checks 1, 4 and 7 share one
// text, because each of these checks is written as a single block. Righe::Titolo takes its heading
// from here, so either side's position gives the same heading.
const char* const NomiVerificheF1Brevi[11] = {
    "",
    "Verifica 1: Taglio su appoggi",
    "Verifica 1: Taglio su appoggi",
    "Verifica 2: Trazione del corrente inferiore in mezzeria",
    "Verifica 3: Stabilità del corrente superiore in mezzeria",
    "Verifica 4: Stabilità dei diagonali d\u2019anima (APPOGGIO)",
    "Verifica 4: Stabilità dei diagonali d\u2019anima (APPOGGIO)",
    "Verifica 5: Deformabilità",
    "Verifica 6: Resistenza del fondello in c.a.",
    "Verifica 7: Stabilità dei diagonali d\u2019anima (FINE PASSO DIMEZZATO)",
    "Verifica 7: Stabilità dei diagonali d\u2019anima (FINE PASSO DIMEZZATO)",
};

// The limit itself passes: 1.0 against 1.0 is true. The comparison uses the unrounded factor, so
// 0.9999 against 1.0 fails whatever number of decimals is shown.
bool VerOK(double fs, double limite) { return fs >= limite; }
// Resistance over action, both by magnitude, so the signs of R and E do not matter: R = -150 and E
// = 120 give 1.25. The result is capped at 1000, the same value the span minimum starts from.
float FSicurezza(double R, double E)
{
    // An action of practically zero would divide by zero or give a meaningless huge number, so it
    // gets the cap directly. The negated comparison also sends a NaN action down this branch.
    if (!(std::fabs(E) > 1e-9))
        return 1000.0f;
    // The cap keeps a tiny action from producing an unwieldy figure: R = 5000 with E = 2 would be
    // 2500 and comes back as 1000.
    return static_cast<float>(std::min(std::fabs(R) / std::fabs(E), 1000.0));
}
std::string VerOKtesto(bool ok) { return ok ? "Verificato" : "Non verificato"; }
// Fixed notation, so a large moment of inertia in mm^4 is not written with an exponent as long as
// it fits the 15 digits.
std::string floatS(double v, int decimali) { return vantor::FloatToStrF(v, vantor::TFloatFormat::ffFixed, 15, decimali); }

namespace {

// The lines of one check in the house convention: heading, details (those
// marked extended only in the extended report), factor lines, outcome.
class Righe {
public:
    // Construction empties the caller's list, so a Righe must be created before any row is added.
    // It keeps a reference to the list, which has to outlive it.
    Righe(TPREM_ClassDatiVer& d, TR t) : d_(d), estesa_(t == TR::Estesa) { d_.Clear(); }
    // Must be the first call after construction: ApriModulo takes row 0 as the bold heading, and
    // the loops of checks 5 and 6 skip that row. The fourth argument of Add carries the outcome, 0
    // for passed and 1 for failed; -1 stands where there is none.
    void Titolo(TVerF1Pos pos, float fs, bool ok)
    {
        d_.Add(NomiVerificheF1Brevi[pos], "", "S= " + floatS(fs, 3), ok ? 0 : 1, -1);
    }
    // With soloEstesa true the row is dropped from the short report; with false it appears in
    // both. Row indexes after the heading therefore depend on the report type.
    void Riga(bool soloEstesa, const std::string& descr, const std::string& um, double v, int dec)
    {
        if (!soloEstesa || estesa_)
            d_.Add(descr, um, floatS(v, dec), -1, -1);
    }
    // For values that are already text or whole numbers, which must not go through floatS. These
    // rows appear in both report types.
    void Testo(const std::string& descr, const std::string& um, const std::string& valore)
    {
        d_.Add(descr, um, valore, -1, -1);
    }
    // The mark comes from comparing the factor with 1.0 here, not from the stored outcome of the
    // check, and goes in the fifth argument of Add. A factor of 0.95 gives 1, a factor of 1.0
    // gives 0.
    void Fattore(bool soloEstesa, const std::string& descr, double fs)
    {
        if (!soloEstesa || estesa_)
            d_.Add(descr, "", floatS(fs, 3), -1, VerOK(fs, 1.0) ? 0 : 1);
    }
    void Esito(bool ok, const char* testo = "Esito della verifica") { d_.Add(testo, "", VerOKtesto(ok), -1, -1); }
    bool Estesa() const { return estesa_; }

private:
    TPREM_ClassDatiVer& d_;
    bool estesa_;
};

// The fields of check 4 or 7 read by name.
struct Diagonali {
    // The order must match the pointer list in CampiDiagonali, because LeggiDiagonali fills this
    // struct by position. All of these members are floats, so a swapped pair would compile and
    // print values under the wrong labels.
    float RetAngLong, RetAngTrasv, Ved_Max, Ned, Lasta, AreaDiag, JDiag, Beta, Snell, Ncr, SnellAdim, alfa, Teta, Chi,
        NbRd, fs;
    bool OK;
};

// Copies the values of check 4 or 7 out of the result, so that TestoDiagonali can serve both
// without knowing the V04_ and V07_ names. Any other number makes CampiDiagonali throw.
Diagonali LeggiDiagonali(const TTBS2_Result_F1& r, int verifica)
{
    // CampiDiagonali hands out writable pointers, since the stream reader needs them, and so is
    // not const. The cast is sound here because the pointers are only read.
    auto c = const_cast<TTBS2_Result_F1&>(r).CampiDiagonali(verifica);
    const auto& x = c.Reali;
    return {*x[0], *x[1], *x[2], *x[3], *x[4], *x[5], *x[6], *x[7], *x[8], *x[9], *x[10], *x[11], *x[12], *x[13],
            *x[14], *x[15], *c.OK};
}

// Shared by checks 4 and 7: a row changed here changes in both, in the report and in the
// inspector. Only the heading differs, through pos.
void TestoDiagonali(const Diagonali& v, TVerF1Pos pos, TR t, TPREM_ClassDatiVer& d)
{
    Righe r(d, t);
    r.Titolo(pos, v.fs, v.OK);
    r.Riga(true, "Angolo, su piano 1-2, tra diagonale e piatto", "[deg]", v.RetAngLong, 1);
    r.Riga(true, "Angolo, su piano 2-3, tra diagonale e piatto", "[deg]", v.RetAngTrasv, 1);
    r.Riga(true, "Taglio Max su appoggio", "[KN]", v.Ved_Max, 2);
    r.Riga(false, "Max Azione assiale di compressione su corrente", "[KN]", v.Ned, 2);
    r.Riga(true, "Lunghezza tratto corrente superiore non vincolato", "[mm]", v.Lasta, 1);
    r.Riga(true, "Area totale diagonali", "[mmq]", v.AreaDiag, 1);
    r.Riga(true, "Momento di inerzia delle diagonali", "[mm^4]", v.JDiag, 2);
    r.Riga(true, "Coefficiente Beta", "", v.Beta, 2);
    r.Riga(true, "Snellezza", "", v.Snell, 2);
    r.Riga(true, "Sforzo normale di compressione critico", "", v.Ncr, 2);
    r.Riga(true, "Snellezza adimensionale", "", v.SnellAdim, 2);
    r.Riga(true, "Coefficiente Alfa", "", v.alfa, 2);
    r.Riga(true, "Coefficiente Teta", "", v.Teta, 2);
    r.Riga(true, "Coefficiente Chi", "", v.Chi, 2);
    r.Riga(false, "Sforzo normale resistente a compressione", "", v.NbRd, 2);
    r.Fattore(true, "Coefficiente di sicurezza", v.fs);
    r.Esito(v.OK);
}

// Checks 5 and 6 in the report: tabs at 1 and 12 cm, "Descr Um : Valore".
void RigaModulo(const TPREM_DatoVer& l)
{
    // The first tab moves to 1 cm and the second to 12 cm, so the values line up. Descr "fyd", Um
    // "[N/mmq]" and Valore "391.3" print as "fyd [N/mmq]", then ": 391.3" in the second column.
    vantor::StampaCr3("\t" + l.Descr + " " + l.Um + "\t: " + l.Valore);
}
// Prints row 0 as a bold heading and leaves the two tab stops set for the RigaModulo calls that
// follow. The caller has to clear the tabs when it is done. An empty list makes at(0) throw, so
// the text must be generated first.
void ApriModulo(const TPREM_ClassDatiVer& d)
{
    // Stops left over from earlier output would come before or between the two added here, and the
    // tab characters of RigaModulo would land on them.
    vantor::Rtf_CancellaTab();
    vantor::Rtf_AggiungiTab(1, 0);
    vantor::Rtf_AggiungiTab(12, 0);
    vantor::StampaCr3("");
    // StampaBold is shared state of the writer and not an argument, so it must be set back right
    // after the heading or the following rows come out bold too.
    vantor::StampaBold = true;
    vantor::StampaCr3(d.Dati.at(0).Descr);
    vantor::StampaBold = false;
}

// The table's layout lives as long as the document: the writer reads it at
// every row.
const int32_t LarghezzeCarichi[4] = {1500, 1500, 1500, 1500};
// The three layout arrays run in parallel, one entry per column, and must stay as long as the
// column count of 4 given to Rtf_ApriTabella.
const int32_t AllineamentiCarichi[4] = {1, 1, 1, 1};
const bool GrassettoCarichi[4] = {true, false, false, false};

// Passes the fields of one diagonal check to f in stored order: the run flag, the sixteen floats,
// the outcome. The pointer order in CampiDiagonali is thus part of the file format, and reordering
// it would make existing files read wrongly.
template <class F>
void IoDiagonali(F&& f, TTBS2_Result_F1& r, int verifica)
{
    auto c = r.CampiDiagonali(verifica);
    f(*c.Fatta);
    for (float* p : c.Reali)
        f(*p);
    f(*c.OK);
}

// One walk of the fields for both directions.
struct Io {
    // A reference, so nested helpers such as IoDiagonali advance the same stream position.
    TFlusso& s;
    bool leggi;
    // The read arm is cast to void so that both arms of the conditional have the same type. The
    // overload, and with it the stored width, is chosen from the field's declared type: changing a
    // member's type in the class changes the file format.
    void operator()(bool& v) { leggi ? void(v = s.LeggiBoolean()) : s.ScriviBoolean(v); }
    void operator()(uint8_t& v) { leggi ? void(v = s.LeggiByte()) : s.ScriviByte(v); }
    void operator()(int32_t& v) { leggi ? void(v = s.LeggiInteger()) : s.ScriviInteger(v); }
    void operator()(float& v) { leggi ? void(v = s.LeggiSingle()) : s.ScriviSingle(v); }
};

// The sequence of calls is the file format. Reading and writing share it, so the two directions
// cannot drift apart, but a field may be added only behind a test on v, with a default for older
// files and a higher VersioneF1.
void Campi(TTBS2_Result_F1& r, Io& f, int32_t v)
{
    f(r.V00_CdE), f(r.V01_Fatta);
    for (float* p : {&r.V01_AreaT, &r.V01_fy, &r.V01_GammaM0, &r.V01_VcRd, &r.V01_VEd_In, &r.V01_VEd_Fi,
                     &r.V01_fs_In, &r.V01_fs_Fi})
        f(*p);
    f(r.V01_OK);
    f(r.V02_Fatta), f(r.V02_Tbs1);
    for (float* p : {&r.V02_M3max, &r.V02_Braccio, &r.V02_Ned, &r.V02_AreaCorr, &r.V02_NcRd, &r.V02_fs})
        f(*p);
    f(r.V02_OK);
    f(r.V03_Fatta);
    for (float* p : {&r.V03_Ned, &r.V03_Lasta, &r.V03_AreaCorr, &r.V03_JCorr, &r.V03_Beta, &r.V03_Snell, &r.V03_Ncr,
                     &r.V03_SnellAdim, &r.V03_alfa, &r.V03_Teta, &r.V03_Chi, &r.V03_NbRd, &r.V03_fs})
        f(*p);
    f(r.V03_OK);
    IoDiagonali(f, r, 4);
    f(r.V05_Fatta), f(r.V05_L), f(r.V05_q);
    // When writing, n is the number of concentrated loads. When reading, it is replaced by the
    // stored count and the vector is resized before the loop, so the same loop then fills the
    // loads or writes them.
    int32_t n = static_cast<int32_t>(r.V05_CarCon.size());
    if (f.leggi) {
        n = f.s.LeggiConteggio(12);
        r.V05_CarCon.assign(static_cast<std::size_t>(n), {});
    } else {
        f(n);
    }
    for (auto& c : r.V05_CarCon)
        f(c.x), f(c.F), f(c.delta);
    for (float* p : {&r.V05_Ld, &r.V05_Ad, &r.V05_Aci, &r.V05_Acs, &r.V05_Aw, &r.V05_yg, &r.V05_J, &r.V05_delta_q,
                     &r.V05_delta_Tag})
        f(*p);
    // Releases before 14 hold no camber data. When reading them the three fields are reset,
    // otherwise an object used before would keep its old camber, and GenTxtVer05 chooses its rows
    // by V05_ContrFrecciaAtt.
    if (v >= 14)
        f(r.V05_ContrFrecciaAtt), f(r.V05_ContrFrecciaRag), f(r.V05_ContrFrecciaVal);
    else if (f.leggi)
        r.V05_ContrFrecciaAtt = false, r.V05_ContrFrecciaRag = 0, r.V05_ContrFrecciaVal = 0;
    for (float* p : {&r.V05_delta_TOT, &r.V05_delta_MaxNTC, &r.V05_MontaD, &r.V05_MontaRaggio})
        f(*p);
    // The final deflection exists from release 12. A release 12 or 13 file therefore carries this
    // value but not the camber fields above, while an older one leaves it at 0.
    if (v >= 12)
        f(r.V05_delta_FIN);
    else if (f.leggi)
        r.V05_delta_FIN = 0;
    f(r.V05_fs), f(r.V05_OK);
    // The slab-bottom check was added to the format with release 6. Its fields sit before those of
    // check 7 although that check has its own, later gate.
    if (v >= 6) {
        f(r.V06_fatta), f(r.V06_G_LuceSbalzo), f(r.V06_G_H_Sbalzo), f(r.V06_G_Coprf), f(r.V06_B_Fi),
            f(r.V06_B_NumBarre), f(r.V06_F_Carico), f(r.V06_fyd_barrefond), f(r.V06_fcd_clsfond), f(r.V06_V_sd),
            f(r.V06_V_Rd), f(r.V06_fsVerTaglio), f(r.V06_EsitoVerTaglio), f(r.V06_M_Sd), f(r.V06_M_RD_x),
            f(r.V06_fsVerFlex), f(r.V06_EsitoVerFlex), f(r.V06_fs), f(r.V06_OK);
    }
    // Check 7 uses the same layout as check 4 and comes last, from release 11 on.
    if (v >= 11)
        IoDiagonali(f, r, 7);
}

// The release that StreamScrive writes and the highest that StreamLegge accepts. Raise it whenever
// Campi gains a gate, and give the new gate that number.
constexpr int32_t VersioneF1 = 18;

} // namespace

// Fills the object from a stream of any release from 1 to VersioneF1. A refused release throws
// before a field has been touched; a failure later in the walk leaves the object partly
// overwritten.
void TTBS2_Result_F1::StreamLegge(TFlusso& s)
{
    const int32_t v = s.LeggiInteger();
    // A newer release may hold fields that Campi does not know, and reading on would take their
    // bytes for other values.
    if (v > VersioneF1 || v < 1)
        throw vantor::EVersioneFile("Risultati di fase 1 della trave TBS di versione " + std::to_string(v) +
                                    " non gestita da questo programma");
    Io f{s, true};
    Campi(*this, f, v);
}

// Writes in the current release whatever release the object was read from, so loading and saving
// converts an older file.
void TTBS2_Result_F1::StreamScrive(TFlusso& s) const
{
    s.ScriviInteger(VersioneF1);
    Io f{s, false};
    // Campi takes a non-const result because it also serves reading. With leggi false it only
    // reads the fields, so the cast does not lead to a change.
    Campi(const_cast<TTBS2_Result_F1&>(*this), f, VersioneF1);
}

// Gives checks 4 and 7 a common shape: run flag, sixteen floats in a fixed order, outcome. The
// streaming and LeggiDiagonali both depend on that order, so the two lists must stay parallel. The
// pointers refer to this object and are valid only while it lives.
TTBS2_Result_F1::TCampiDiagonali TTBS2_Result_F1::CampiDiagonali(int verifica)
{
    if (verifica == 4)
        return {&V04_Fatta,
                {&V04_RetAngLong, &V04_RetAngTrasv, &V04_Ved_Max, &V04_Ned, &V04_Lasta, &V04_AreaDiag, &V04_JDiag,
                 &V04_Beta, &V04_Snell, &V04_Ncr, &V04_SnellAdim, &V04_alfa, &V04_Teta, &V04_Chi, &V04_NbRd, &V04_fs},
                &V04_OK};
    if (verifica == 7)
        return {&V07_Fatta,
                {&V07_RetAngLong, &V07_RetAngTrasv, &V07_Ved_Max, &V07_Ned, &V07_Lasta, &V07_AreaDiag, &V07_JDiag,
                 &V07_Beta, &V07_Snell, &V07_Ncr, &V07_SnellAdim, &V07_alfa, &V07_Teta, &V07_Chi, &V07_NbRd, &V07_fs},
                &V07_OK};
    throw vantor::ERangeError("verifica dei diagonali " + std::to_string(verifica));
}

// True as soon as one check has run. The geometry code V00_CdE plays no part, so a span with an
// error code but no checks counts as not run.
bool TTBS2_Result_F1::V00_Fatta() const
{
    return V01_Fatta || V02_Fatta || V03_Fatta || V04_Fatta || V05_Fatta || V06_fatta || V07_Fatta;
}

namespace {

// The checks that count, in the order of their positions.
template <class F>
void Fattori(const TTBS2_Result_F1& r, F&& f)
{
    // Unrun checks are left out, so their leftover factors cannot govern. Check 1 supplies two
    // factors, one per support; checks 4 and 7 supply one each, reported under the left position.
    // The order of the calls decides ties in V00_NomeVerifica.
    if (r.V01_Fatta)
        f(r.V01_fs_In, Vf1P_Ver1AppSx), f(r.V01_fs_Fi, Vf1P_Ver1AppDx);
    if (r.V02_Fatta)
        f(r.V02_fs, Vf1P_Ver2MezInf);
    if (r.V03_Fatta)
        f(r.V03_fs, Vf1P_Ver3MezSup);
    if (r.V04_Fatta)
        f(r.V04_fs, Vf1P_Ver4SezS);
    if (r.V05_Fatta)
        f(r.V05_fs, Vf1P_Ver5Def);
    if (r.V06_fatta)
        f(r.V06_fs, Vf1P_Ver6FondCLS);
    if (r.V07_Fatta)
        f(r.V07_fs, Vf1P_Ver7SezS);
}

} // namespace

// The lowest factor among the checks that ran, or 1000 if none did. That is also the cap of
// FSicurezza, so 1000 can mean either no check or no action.
float TTBS2_Result_F1::V00_fs_Campata() const
{
    float m = 1000;
    Fattori(*this, [&](float fs, TVerF1Pos) { m = std::min(m, fs); });
    return m;
}

// Finds the position of the lowest factor. With supports at 1.8 and 1.2 and check 3 at 1.2, the
// answer is Vf1P_Ver1AppDx.
TVerF1Pos TTBS2_Result_F1::V00_NomeVerifica() const
{
    float m = 1000;
    TVerF1Pos p = Vf1P_VerNone;
    Fattori(*this, [&](float fs, TVerF1Pos pos) {
        // Strictly less, so the first of two equal factors keeps its place. When all factors are
        // at 1000 nothing passes the test, and the answer stays Vf1P_VerNone even though checks
        // have run.
        if (fs < m)
            m = fs, p = pos;
    });
    return p;
}

// Uses the stored outcomes, not the factors. A geometry code other than 0 fails the span even if
// every check passed. An unrun check does not count against it, so a span with code 0 and no
// checks is OK; read V00_Fatta with it.
bool TTBS2_Result_F1::V00_OK() const
{
    return V00_CdE == 0 && (!V01_Fatta || V01_OK) && (!V02_Fatta || V02_OK) && (!V03_Fatta || V03_OK) &&
           (!V04_Fatta || V04_OK) && (!V05_Fatta || V05_OK) && (!V06_fatta || V06_OK) && (!V07_Fatta || V07_OK);
}

namespace {

struct Risposta {
    bool fatta;
    float fs;
    bool ok;
};

// One place for the three getters, so that run flag, factor and outcome of a position always come
// from the same check. A check that has not run answers false, 1000 and true, which leaves
// minimums and overall outcomes unaffected.
Risposta RispostaPosizione(const TTBS2_Result_F1& r, TVerF1Pos ver)
{
    const Risposta nulla{false, 1000, true};
    if (!r.V00_Fatta())
        return nulla;
    switch (ver) {
    // The whole-span answer depends on check 1: if that has not run, the span answers as not run
    // here, even when V00_Fatta is true because of another check.
    case Vf1P_VerNone: return r.V01_Fatta ? Risposta{r.V00_Fatta(), r.V00_fs_Campata(), r.V00_OK()} : nulla;
    // The two supports have their own factors but share V01_OK, so the outcome given for one
    // support is that of the whole check.
    case Vf1P_Ver1AppSx: return r.V01_Fatta ? Risposta{true, r.V01_fs_In, r.V01_OK} : nulla;
    case Vf1P_Ver1AppDx: return r.V01_Fatta ? Risposta{true, r.V01_fs_Fi, r.V01_OK} : nulla;
    case Vf1P_Ver2MezInf: return r.V02_Fatta ? Risposta{true, r.V02_fs, r.V02_OK} : nulla;
    case Vf1P_Ver3MezSup: return r.V03_Fatta ? Risposta{true, r.V03_fs, r.V03_OK} : nulla;
    // Left and right get the same answer, because one factor is stored for both diagonals. The
    // same holds for check 7.
    case Vf1P_Ver4SezS:
    case Vf1P_Ver4SezD: return r.V04_Fatta ? Risposta{true, r.V04_fs, r.V04_OK} : nulla;
    case Vf1P_Ver5Def: return r.V05_Fatta ? Risposta{true, r.V05_fs, r.V05_OK} : nulla;
    case Vf1P_Ver6FondCLS: return r.V06_fatta ? Risposta{true, r.V06_fs, r.V06_OK} : nulla;
    case Vf1P_Ver7SezS:
    case Vf1P_Ver7SezD: return r.V07_Fatta ? Risposta{true, r.V07_fs, r.V07_OK} : nulla;
    }
    throw vantor::ERangeError("posizione di verifica " + std::to_string(int(ver)));
}

} // namespace

bool TTBS2_Result_F1::get_Fatta(TVerF1Pos ver) const { return RispostaPosizione(*this, ver).fatta; }
float TTBS2_Result_F1::get_Fs(TVerF1Pos ver) const { return RispostaPosizione(*this, ver).fs; }
bool TTBS2_Result_F1::get_Ok(TVerF1Pos ver) const { return RispostaPosizione(*this, ver).ok; }

// For Vf1P_VerNone it returns the name of the governing check. The text is empty if nothing has
// run, and also if V00_NomeVerifica finds no factor below 1000.
std::string TTBS2_Result_F1::get_NomeVerifica(TVerF1Pos ver) const
{
    // The range test must come before the array access, which has no bounds check of its own.
    if (ver > Vf1P_Ver7SezD)
        throw vantor::ERangeError("posizione di verifica " + std::to_string(int(ver)));
    if (ver != Vf1P_VerNone)
        return NomiVerificheF1[ver];
    return V00_Fatta() ? NomiVerificheF1[V00_NomeVerifica()] : "";
}

// ---- text lines ----

void TTBS2_Result_F1::GenTxtVer00(TPREM_ClassDatiVer& d) const
{
    d.Clear();
    // Code 0 is the single value that passes. The explanation for the code is produced by
    // TestoEsitoConnettori and goes on a row of its own, without a mark.
    d.Add("Controllo geometrico", "", VerOKtesto(V00_CdE == 0), V00_CdE != 0 ? 1 : 0, -1);
    std::string testo;
    TestoEsitoConnettori(V00_CdE, testo);
    d.Add(testo, "", "", -1, -1);
}

// Both supports go in one block. The heading shows the lower of the two factors, and the extended
// report lists them separately below it.
void TTBS2_Result_F1::GenTxtVer01(TR t, TPREM_ClassDatiVer& d) const
{
    Righe r(d, t);
    r.Titolo(Vf1P_Ver1AppSx, std::min(V01_fs_Fi, V01_fs_In), V01_OK);
    r.Riga(true, "Tensione di snervamento acciaio", "[MPa]", V01_fy, 2);
    r.Riga(true, "Area resistente a Taglio", "[mmq]", V01_AreaT, 2);
    r.Riga(true, "Coefficiente parziale di sicurezza Gamma M0", "", V01_GammaM0, 2);
    r.Riga(false, "Resistenza a Taglio", "[KN]", V01_VcRd, 2);
    r.Riga(false, "Taglio sull'appoggio Sx", "[KN]", V01_VEd_In, 2);
    r.Riga(false, "Taglio sull'appoggio Dx", "[KN]", V01_VEd_Fi, 2);
    r.Fattore(true, "Coefficiente di sicurezza Appoggio Sx", V01_fs_In);
    r.Fattore(true, "Coefficiente di sicurezza Appoggio Dx", V01_fs_Fi);
    r.Esito(V01_OK);
}

void TTBS2_Result_F1::GenTxtVer02(TR t, TPREM_ClassDatiVer& d) const
{
    Righe r(d, t);
    r.Titolo(Vf1P_Ver2MezInf, V02_fs, V02_OK);
    r.Riga(true, "Momento flessionale M3 max", "[KNm]", V02_M3max, 2);
    r.Riga(true, "Distanza tra correnti inferiori e superiori", "[mm]", V02_Braccio, 1);
    r.Riga(false, "Max Azione assiale di trazione su corrente", "[KN]", V02_Ned, 2);
    // V02_Tbs1 changes only the label: the area stored in V02_AreaCorr then stands for the lower
    // chords alone, without the plate.
    r.Riga(true, V02_Tbs1 ? "Area correnti inferiori" : "Area totale piatto + correnti inferiori", "[mmq]",
           V02_AreaCorr, 2);
    r.Riga(false, "Resistenza a Trazione dei correnti inferiori", "[KN]", V02_NcRd, 2);
    r.Fattore(true, "Coefficiente di sicurezza", V02_fs);
    r.Esito(V02_OK);
}

void TTBS2_Result_F1::GenTxtVer03(TR t, TPREM_ClassDatiVer& d) const
{
    Righe r(d, t);
    r.Titolo(Vf1P_Ver3MezSup, V03_fs, V03_OK);
    r.Riga(false, "Max Azione assiale di compressione su corrente", "[KN]", V03_Ned, 2);
    r.Riga(true, "Lunghezza tratto corrente superiore non vincolato", "[mm]", V03_Lasta, 1);
    r.Riga(true, "Area totale correnti superiori", "[mmq]", V03_AreaCorr, 2);
    r.Riga(true, "Momento di inerzia correnti superiori", "[mm^4]", V03_JCorr, 2);
    r.Riga(true, "Coefficiente Beta", "", V03_Beta, 2);
    r.Riga(true, "Snellezza", "", V03_Snell, 2);
    r.Riga(true, "Sforzo normale di compressione critico", "", V03_Ncr, 2);
    r.Riga(true, "Snellezza adimensionale", "", V03_SnellAdim, 2);
    r.Riga(true, "Coefficiente Alfa", "", V03_alfa, 2);
    r.Riga(true, "Coefficiente Teta", "", V03_Teta, 2);
    r.Riga(true, "Coefficiente Chi", "", V03_Chi, 2);
    r.Riga(false, "Sforzo normale resistente a compressione", "", V03_NbRd, 2);
    r.Fattore(true, "Coefficiente di sicurezza", V03_fs);
    r.Esito(V03_OK);
}

void TTBS2_Result_F1::GenTxtVer04(TR t, TPREM_ClassDatiVer& d) const { TestoDiagonali(LeggiDiagonali(*this, 4), Vf1P_Ver4SezS, t, d); }
void TTBS2_Result_F1::GenTxtVer07(TR t, TPREM_ClassDatiVer& d) const { TestoDiagonali(LeggiDiagonali(*this, 7), Vf1P_Ver7SezS, t, d); }

// The concentrated loads are not among these rows. StampaVer05 adds them as a table, so the
// inspector shows the check without them.
void TTBS2_Result_F1::GenTxtVer05(TR t, TPREM_ClassDatiVer& d) const
{
    Righe r(d, t);
    // With an active camber the report shows its radius and value. Without one it shows the
    // minimum camber needed and, in the extended report, the radius for it. The two sets of rows
    // exclude each other.
    const bool premonta = V05_ContrFrecciaAtt;
    r.Titolo(Vf1P_Ver5Def, V05_fs, V05_OK);
    r.Riga(true, "carico uniformemente distribuito equivalente", "[KN/m]", V05_q, 1);
    r.Riga(true, "Area equivalente delle reticolari", "[mmq]", V05_Aw, 1);
    r.Riga(true, "Distanza corrente superiore - baricentro", "[mm]", V05_yg, 1);
    r.Riga(true, "Momento d'inerzia della sola trave TBS", "[mm^4]", V05_J, 1);
    r.Riga(false, "Freccia per carico uniformemente distribuito equivalente", "[mm]", V05_delta_q, 3);
    r.Riga(false, "Freccia per Taglio", "[mm]", V05_delta_Tag, 3);
    if (premonta) {
        r.Riga(false, "Curvatura raggio di premonta", "[m]", V05_ContrFrecciaRag, 3);
        r.Riga(false, "Premonta", "[mm]", V05_ContrFrecciaVal, 0);
    }
    r.Riga(false, "Freccia Totale", "[mm]", V05_delta_TOT, 3);
    if (!premonta)
        r.Riga(false, "Minima Monta necessaria", "[mm]", V05_MontaD, 3);
    r.Riga(false, "Freccia Finale", "[mm]", V05_delta_FIN, 3);
    r.Riga(false, "Max Freccia Totale prevista dalle NTC", "[mm]", V05_delta_MaxNTC, 3);
    if (!premonta)
        r.Riga(true, "Raggio curvatura della Monta necessaria", "[m]", V05_MontaRaggio, 3);
    r.Fattore(true, "Coefficiente di sicurezza", V05_fs);
    r.Esito(V05_OK);
}

void TTBS2_Result_F1::GenTxtVer06(TR t, TPREM_ClassDatiVer& d) const
{
    // Check 6 comes out the same in both report types: t is not consulted, and every row is added
    // as one for both.
    Righe r(d, TR::Estesa);
    r.Titolo(Vf1P_Ver6FondCLS, V06_fs, V06_OK);
    r.Testo("Larghezza collaborante mensola", "[mm]", "1000");
    // The three lengths are multiplied by 10 to match the [mm] label: a stored 25 prints as 250.0.
    r.Riga(false, "Lunghezza mensola", "[mm]", V06_G_LuceSbalzo * 10.0, 1);
    r.Riga(false, "Altezza mensola", "[mm]", V06_G_H_Sbalzo * 10.0, 1);
    r.Riga(false, "Copriferro armatura fondello", "[mm]", V06_G_Coprf * 10.0, 1);
    r.Testo("Diametro armatura trasversale fondello", "[mm]", std::to_string(V06_B_Fi));
    r.Testo("Numero barre in trazione presenti nella larghezza collaborante", "", std::to_string(V06_B_NumBarre));
    r.Riga(false, "Carico sulla mensola nella larghezza collaborante", "[daN]", V06_F_Carico, 1);
    r.Riga(false, "fyd", "[N/mmq]", V06_fyd_barrefond, 1);
    r.Riga(false, "fcd", "[N/mmq]", V06_fcd_clsfond, 1);
    r.Riga(false, "Resistenza a taglio della mensola", "[daN]", V06_V_Rd, 1);
    r.Riga(false, "Azione di taglio sulla mensola", "[daN]", V06_V_sd, 1);
    r.Fattore(false, "Coefficiente di sicurezza a taglio", V06_fsVerTaglio);
    r.Riga(false, "Resistenza a flessione della mensola", "[daNcm]", V06_M_RD_x, 1);
    r.Riga(false, "Azione flettente sulla mensola", "[daNcm]", V06_M_Sd, 1);
    r.Fattore(false, "Coefficiente di sicurezza a momento flettente", V06_fsVerFlex);
    r.Esito(V06_OK, "Esito generale");
}

// ---- report ----

namespace {

// Common path of the checks printed as plain row lists: the member function generates the rows,
// the list prints itself. A check that has not run prints nothing, not even a heading.
void StampaRighe(bool fatta, const TTBS2_Result_F1& r, TR t,
                 void (TTBS2_Result_F1::*testo)(TR, TPREM_ClassDatiVer&) const)
{
    if (!fatta)
        return;
    TPREM_ClassDatiVer d;
    (r.*testo)(t, d);
    d.StampaRtf();
}

} // namespace

void TTBS2_Result_F1::StampaVer01(TR t) const { StampaRighe(V01_Fatta, *this, t, &TTBS2_Result_F1::GenTxtVer01); }
void TTBS2_Result_F1::StampaVer02(TR t) const { StampaRighe(V02_Fatta, *this, t, &TTBS2_Result_F1::GenTxtVer02); }
void TTBS2_Result_F1::StampaVer03(TR t) const { StampaRighe(V03_Fatta, *this, t, &TTBS2_Result_F1::GenTxtVer03); }
void TTBS2_Result_F1::StampaVer04(TR t) const { StampaRighe(V04_Fatta, *this, t, &TTBS2_Result_F1::GenTxtVer04); }
void TTBS2_Result_F1::StampaVer07(TR t) const { StampaRighe(V07_Fatta, *this, t, &TTBS2_Result_F1::GenTxtVer07); }

// Prints heading, first row, table of concentrated loads, remaining rows, in that order. The table
// needs its own tab handling in the middle of the block.
void TTBS2_Result_F1::StampaVer05(TR t) const
{
    if (!V05_Fatta)
        return;
    TPREM_ClassDatiVer d;
    GenTxtVer05(t, d);
    ApriModulo(d);
    // The row kept above the table depends on the report type: the equivalent uniform load in the
    // extended report, the deflection caused by it in the short one, where the rows before it are
    // dropped.
    if (d.Dati.size() > 1)
        RigaModulo(d.Dati[1]);
    const std::size_t n = V05_CarCon.size();
    // The whole table, legend included, is skipped when there are no loads. The tab stops set by
    // ApriModulo then simply stay in force.
    if (n > 0) {
        vantor::Rtf_CancellaTab();
        vantor::StampaCr3("");
        vantor::StampaCr3("\tSulla trave risultano applicati " + std::to_string(n) +
                          " carichi concentrati la cui entità e disposizione viene sintetizzata dal seguente "
                          "prospetto");
        vantor::StampaCr3("");
        vantor::Rtf_ApriTabella(true, 1, 4, LarghezzeCarichi, AllineamentiCarichi, GrassettoCarichi,
                                "Times New Roman", vantor::clNone, false, false);
        const std::string testa[4] = {"Azione", "Dist. [mm]", "F [KN]", "Delta [mm]"};
        vantor::Rtf_RigaTabella(testa, true);
        for (std::size_t i = 0; i < n; ++i) {
            const auto& c = V05_CarCon[i];
            // Loads are numbered from 1 in the order of the vector: the first row is F1.
            const std::string riga[4] = {"F" + std::to_string(i + 1), floatS(c.x, 0), floatS(c.F, 2),
                                         floatS(c.delta, 3)};
            vantor::Rtf_RigaTabella(riga, false);
        }
        vantor::Rtf_ChiudiTabella();
        vantor::StampaCr3("");
        vantor::StampaCr3("\tLegenda :  ");
        vantor::StampaItalic = true;
        vantor::StampaCr3("\t\tDist\t: Distanza del punto di applicazione del carico concentrato dalla prima "
                          "sezione della trave;");
        vantor::StampaCr3("\t\tF\t: Entità del carico concentrato;");
        vantor::StampaCr3("\t\tDelta\t: Deformazione dovuta al solo carico concentrato;");
        vantor::StampaItalic = false;
        vantor::StampaCr3("");
        // The stops were cleared before the table, so both must be set again here or the remaining
        // rows lose their value column.
        vantor::Rtf_AggiungiTab(1, 0);
        vantor::Rtf_AggiungiTab(12, 0);
    }
    // Starts at 2, because row 0 was printed as the heading and row 1 above the table.
    for (std::size_t i = 2; i < d.Dati.size(); ++i)
        RigaModulo(d.Dati[i]);
    // Leaves no tab stops behind for whatever is printed next.
    vantor::Rtf_CancellaTab();
}

void TTBS2_Result_F1::StampaVer06(TR t) const
{
    if (!V06_fatta)
        return;
    TPREM_ClassDatiVer d;
    GenTxtVer06(t, d);
    ApriModulo(d);
    for (std::size_t i = 1; i < d.Dati.size(); ++i)
        RigaModulo(d.Dati[i]);
    vantor::Rtf_CancellaTab();
}

// Vf1P_VerNone prints all checks in numerical order. A left or right position prints the whole
// check it belongs to, not one side of it.
void TTBS2_Result_F1::StampaVer(TR t, TVerF1Pos ver) const
{
    const bool tutte = ver == Vf1P_VerNone;
    if (tutte || ver == Vf1P_Ver1AppSx || ver == Vf1P_Ver1AppDx)
        StampaVer01(t);
    if (tutte || ver == Vf1P_Ver2MezInf)
        StampaVer02(t);
    if (tutte || ver == Vf1P_Ver3MezSup)
        StampaVer03(t);
    if (tutte || ver == Vf1P_Ver4SezS || ver == Vf1P_Ver4SezD)
        StampaVer04(t);
    if (tutte || ver == Vf1P_Ver5Def)
        StampaVer05(t);
    if (tutte || ver == Vf1P_Ver6FondCLS)
        StampaVer06(t);
    if (tutte || ver == Vf1P_Ver7SezS || ver == Vf1P_Ver7SezD)
        StampaVer07(t);
}

// ---- inspector ----

namespace {

// The inspector always receives the extended rows; there is no report type to choose. An unrun
// check adds no entry.
void VisRighe(bool fatta, const TTBS2_Result_F1& r, void (TTBS2_Result_F1::*testo)(TR, TPREM_ClassDatiVer&) const,
              IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa)
{
    if (!fatta)
        return;
    TPREM_ClassDatiVer d;
    (r.*testo)(TR::Estesa, d);
    d.VisVer(ni, padre, collassa);
}

} // namespace

// The geometry outcome is shown only when check 1 has run, although V00_CdE itself does not belong
// to that check.
void TTBS2_Result_F1::VisVer00(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const
{
    if (!V01_Fatta)
        return;
    TPREM_ClassDatiVer d;
    GenTxtVer00(d);
    d.VisVer(ni, padre, collassa);
}

void TTBS2_Result_F1::VisVer01(IInspectorPrem& ni, IInspectorPrem::Voce* p, bool c) const
{
    VisRighe(V01_Fatta, *this, &TTBS2_Result_F1::GenTxtVer01, ni, p, c);
}
void TTBS2_Result_F1::VisVer02(IInspectorPrem& ni, IInspectorPrem::Voce* p, bool c) const
{
    VisRighe(V02_Fatta, *this, &TTBS2_Result_F1::GenTxtVer02, ni, p, c);
}
void TTBS2_Result_F1::VisVer03(IInspectorPrem& ni, IInspectorPrem::Voce* p, bool c) const
{
    VisRighe(V03_Fatta, *this, &TTBS2_Result_F1::GenTxtVer03, ni, p, c);
}
void TTBS2_Result_F1::VisVer04(IInspectorPrem& ni, IInspectorPrem::Voce* p, bool c) const
{
    VisRighe(V04_Fatta, *this, &TTBS2_Result_F1::GenTxtVer04, ni, p, c);
}
void TTBS2_Result_F1::VisVer05(IInspectorPrem& ni, IInspectorPrem::Voce* p, bool c) const
{
    VisRighe(V05_Fatta, *this, &TTBS2_Result_F1::GenTxtVer05, ni, p, c);
}
void TTBS2_Result_F1::VisVer06(IInspectorPrem& ni, IInspectorPrem::Voce* p, bool c) const
{
    VisRighe(V06_fatta, *this, &TTBS2_Result_F1::GenTxtVer06, ni, p, c);
}
void TTBS2_Result_F1::VisVer07(IInspectorPrem& ni, IInspectorPrem::Voce* p, bool c) const
{
    VisRighe(V07_Fatta, *this, &TTBS2_Result_F1::GenTxtVer07, ni, p, c);
}

// For Vf1P_VerNone it builds a group headed by the span's lowest factor and outcome, with the
// checks collapsed below it. For a single position it adds that check expanded under padre, and
// collassa has no effect. Nothing is added when no check has run.
void TTBS2_Result_F1::VisVer(IInspectorPrem& ni, IInspectorPrem::Voce* padre, TVerF1Pos ver, bool collassa) const
{
    if (!V00_Fatta())
        return;
    switch (ver) {
    case Vf1P_VerNone: {
        auto* g = ni.AggiungiVoce(padre, "Fase 1", "S= " + floatS(V00_fs_Campata(), 3), V00_OK() ? 0 : 1, -1);
        VisVer00(ni, g, true);
        VisVer01(ni, g, true);
        VisVer02(ni, g, true);
        VisVer03(ni, g, true);
        VisVer04(ni, g, true);
        VisVer05(ni, g, true);
        VisVer06(ni, g, true);
        VisVer07(ni, g, true);
        // Done after the children have been added, so the call acts on the complete group.
        if (collassa)
            ni.Collassa(g);
        break;
    }
    case Vf1P_Ver1AppSx:
    case Vf1P_Ver1AppDx: VisVer01(ni, padre, false); break;
    case Vf1P_Ver2MezInf: VisVer02(ni, padre, false); break;
    case Vf1P_Ver3MezSup: VisVer03(ni, padre, false); break;
    case Vf1P_Ver4SezS:
    case Vf1P_Ver4SezD: VisVer04(ni, padre, false); break;
    case Vf1P_Ver5Def: VisVer05(ni, padre, false); break;
    case Vf1P_Ver6FondCLS: VisVer06(ni, padre, false); break;
    case Vf1P_Ver7SezS:
    case Vf1P_Ver7SezD: VisVer07(ni, padre, false); break;
    default: throw vantor::ERangeError("posizione di verifica " + std::to_string(int(ver)));
    }
}

// ---- beam line ----

bool Ver_Fase1::V_Fatta() const
{
    // One span with results is enough, so true does not mean that every span has been checked.
    return std::any_of(Camp.begin(), Camp.end(), [](const TTBS2_Result_F1& r) { return r.V00_Fatta(); });
}

// Lowest factor over the spans. Spans without results contribute 1000, and so does a line with no
// spans.
float Ver_Fase1::V_fs() const
{
    float m = 1000;
    for (const auto& r : Camp)
        m = std::min(m, r.V00_fs_Campata());
    return m;
}

bool Ver_Fase1::V_OK() const
{
    // Also true for a line with no spans, since all_of holds on an empty range. Combine it with
    // V_Fatta to tell passed from not run.
    return std::all_of(Camp.begin(), Camp.end(), [](const TTBS2_Result_F1& r) { return r.V00_OK(); });
}

} // namespace prem
