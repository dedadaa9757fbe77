// The phase-2 results of a TBS span: answers per span, check position and
// check section, the texts of every check with their report and inspector
// output, and the stored form by release.
#include <algorithm>

#include "modules/prem/TBS2_TipiBase.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"

namespace prem {

using vantor::TFlusso;
using TR = TTBS2_DatiGen_TipoRel;

// Indexed by the check number k and equally by TVerF2Pos, whose values are used as check numbers
// throughout. Slot 0 is the empty name for Vf2P_VerNone.
const char* const NomiVerificheF2[7] = {
    "",
    "Verifica 1: Flessione in campata",
    "Verifica 2: Taglio alle estremità",
    "Verifica 3: Connettori (per momento positivo)",
    "Verifica 4: Stato limite di esercizio (in campata)",
    "Verifica 5: Controllo della deformabilità",
    "Verifica 6: Taglio (FINE PASSO DIMEZZATO)",
};

namespace {

// Written by StreamScrive and the upper limit for StreamLegge. It is separate from the phase-1
// release, so each format can change without the other.
constexpr int32_t VersioneF2 = 18;

// Reads or writes depending on leggi, so CampiF2 describes the format once for both directions.
struct IoF2 {
    TFlusso& s;
    bool leggi;
    void operator()(bool& v) { leggi ? void(v = s.LeggiBoolean()) : s.ScriviBoolean(v); }
    void operator()(int32_t& v) { leggi ? void(v = s.LeggiInteger()) : s.ScriviInteger(v); }
    void operator()(float& v) { leggi ? void(v = s.LeggiSingle()) : s.ScriviSingle(v); }
    // Takes a list of fields and handles them from left to right, an order the comma fold
    // guarantees. For a single bool, int32_t or float the plain overloads win over the template. A
    // field of another type needs its own overload: without it the template would select itself
    // and recurse without end.
    template <class... T>
    void operator()(T&... v)
    {
        ((*this)(v), ...);
    }
};

// The argument order is the file format. Fields dropped from the format are still read from the
// releases that hold them, so that the position in the stream stays right for what follows.
void CampiF2(TTBS2_Result_F2& r, IoF2& f, int32_t v)
{
    f(r.V01_Fatta, r.V01_Ns, r.V01_Ni);
    // Stored up to release 11. Writing always uses the current release, so this value is not saved
    // again; newer files set it to 0.
    if (v <= 11)
        f(r.V01_Np_PERSO);
    else if (f.leggi)
        r.V01_Np_PERSO = 0;
    f(r.V01_NcMpos, r.V01_NcMneg, r.V01_xcMpos, r.V01_xcMneg, r.V01_MEdPos);
    // These two moments exist in releases 10 and 11 alone. Skipping them there would shift every
    // later field by two values.
    if (v == 10 || v == 11)
        f(r.V01_MEdPos_F1_PERSO, r.V01_MEdPos_Tot_PERSO);
    else if (f.leggi)
        r.V01_MEdPos_F1_PERSO = 0, r.V01_MEdPos_Tot_PERSO = 0;
    f(r.V01_MEdNeg, r.V01_MResPos, r.V01_MResNeg, r.V01_SezIn, r.V01_SezFi, r.V01_fsMrPOS, r.V01_fsMrNEG, r.V01_OK);
    f(r.V02_Fatta, r.V02_VEdIN_Tot, r.V02_VEdFi_Tot);
    // From release 11 the shears are stored per phase as well as in total. The totals come first
    // in the stream, and the fallback below relies on having read them.
    if (v >= 11) {
        f(r.V02_VEdIN_F1, r.V02_VEdFi_F1, r.V02_VEdIN_F2, r.V02_VEdFi_F2);
    } else if (f.leggi) {
        // An older file knows only the total, so the whole shear is assigned to phase 2 and none
        // to phase 1. A stored total of 80 at the start gives 0 and 80, which still adds up to the
        // total in the report.
        r.V02_VEdIN_F1 = 0, r.V02_VEdFi_F1 = 0;
        r.V02_VEdIN_F2 = r.V02_VEdIN_Tot, r.V02_VEdFi_F2 = r.V02_VEdFi_Tot;
    }
    f(r.V02_NEdIn, r.V02_NEdFi, r.V02_NRd, r.V02_SezIn, r.V02_SezFi, r.V02_fsIn, r.V02_fsFi);
    // The resistances from stirrups, truss and concrete, with the mid-span values, are present
    // from release 8.
    if (v >= 8)
        f(r.V02_Tbs3, r.V02_VRsd_tra, r.V02_VRsd_st, r.V02_VRcd_tra, r.V02_VRcd_st, r.V02_VRd, r.V02_VEd_cam,
          r.V02_VRsd_st_cam, r.V02_VRd_cam, r.V02_fs_cam);
    f(r.V02_OK);
    f(r.V03_Fatta, r.V03_Rc, r.V03_Rs, r.V03_Vld, r.V03_alfa, r.V03_NumConn, r.V03_PRda_Ret, r.V03_PRdc_Ret,
      r.V03_PRda_Pio, r.V03_PRdc_Pio, r.V03_NumNelson, r.V03_RdSCORR_Ret, r.V03_RdSCORR_Pio, r.V03_RdSCORR_Tot,
      r.V03_SezIn, r.V03_SezFi, r.V03_fs, r.V03_OK);
    f(r.V04_Fatta, r.V04_Yan_POS, r.V04_Jxom_POS, r.V04_Yan_NEG, r.V04_Jxom_NEG, r.V04_MEd_car_POS, r.V04_MEd_qp_POS,
      r.V04_MEd_car_NEG, r.V04_MEd_qp_NEG, r.V04_SIGcls_car, r.V04_SIGsup_car, r.V04_SIGinf_car, r.V04_SIGpia_car,
      r.V04_SIGcls_qp, r.V04_SIG_LIM_cls_car, r.V04_SIG_LIM_Bar_car, r.V04_SIG_LIM_cls_qp, r.V04_SezIn, r.V04_SezFi);
    f(r.V04_fs_cls_car, r.V04_fs_sup_car, r.V04_fs_inf_car, r.V04_fs_pia_car, r.V04_fs_cls_qp, r.V04_fs, r.V04_OK);
    f(r.V05_Fatta, r.V05_Mcr, r.V05_M_SLEQP, r.V05_EpsCd, r.V05_EpsCa, r.V05_EpsCs, r.V05_EpsC0, r.V05_ho, r.V05_Kh,
      r.V05_Fi, r.V05_neff, r.V05_Eceff, r.V05_J1, r.V05_J2, r.V05_Beta, r.V05_fctmfl, r.V05_f1_LT, r.V05_f2_LT);
    f(r.V05_f1_BT, r.V05_f2_BT, r.V05_fsh, r.V05_fLT, r.V05_fLT_TOT, r.V05_fBT, r.V05_flim, r.V05_SezIn, r.V05_SezFi,
      r.V05_fs, r.V05_OK);
    // Check 6 is stored from release 13, and its resisting axial force V06_NRd from 16. The inner
    // gate sits between fields already in the format, so a release 13 file goes straight from
    // V06_NEdFi to V06_fsIn.
    if (v >= 13) {
        f(r.V06_Fatta, r.V06_VEdIN_F1, r.V06_VEdFi_F1, r.V06_VEdIN_F2, r.V06_VEdFi_F2, r.V06_VEdIN_Tot,
          r.V06_VEdFi_Tot, r.V06_NEdIn, r.V06_NEdFi);
        if (v >= 16)
            f(r.V06_NRd);
        f(r.V06_fsIn, r.V06_fsFi, r.V06_OK);
    }
}

// Plain character pointers: where one is joined to a literal, the literal has to be wrapped in
// std::string first, as two pointers cannot be added.
const char* const Vin = "\u2018Vin\u2019";
const char* const Vfin = "\u2018Vfin\u2019";

// The phase-2 counterpart of Righe, with the same convention: heading first, then details, factors
// and outcome. Headings are chosen by check number, and two decimals are the default.
class RigheF2 {
public:
    // Empties the caller's list, so whatever it held is lost. The list is kept by reference and
    // must outlive this object.
    RigheF2(TPREM_ClassDatiVer& d, TR t) : d_(d), estesa_(t == TR::Estesa) { d_.Clear(); }
    void Titolo(int k, float fs, bool ok) { d_.Add(NomiVerificheF2[k], "", "S= " + floatS(fs, 3), ok ? 0 : 1, -1); }
    void Riga(bool e, const std::string& descr, const std::string& um, double v, int dec = 2)
    {
        if (!e || estesa_)
            d_.Add(descr, um, floatS(v, dec), -1, -1);
    }
    // Factor rows always belong to the extended report alone. The short one shows the factor in
    // its heading. The mark compares the factor with 1.0 and does not use the stored outcome.
    void Fattore(const std::string& descr, double fs)
    {
        if (estesa_)
            d_.Add(descr, "", floatS(fs, 3), -1, VerOK(fs, 1.0) ? 0 : 1);
    }
    void Esito(bool ok) { d_.Add("Esito della verifica", "", VerOKtesto(ok), -1, -1); }

private:
    TPREM_ClassDatiVer& d_;
    bool estesa_;
};

} // namespace

// Accepts releases 1 to VersioneF2. The test comes before the first field is read, so a refused
// file leaves the object as it was.
void TTBS2_Result_F2::StreamLegge(TFlusso& s)
{
    const int32_t v = s.LeggiInteger();
    if (v > VersioneF2 || v < 1)
        throw vantor::EVersioneFile("Risultati di fase 2 della trave TBS di versione " + std::to_string(v) +
                                    " non gestita da questo programma");
    IoF2 f{s, true};
    CampiF2(*this, f, v);
}

void TTBS2_Result_F2::StreamScrive(TFlusso& s) const
{
    s.ScriviInteger(VersioneF2);
    IoF2 f{s, false};
    // The cast is needed because CampiF2 also serves reading; with leggi false the fields are only
    // read.
    CampiF2(const_cast<TTBS2_Result_F2&>(*this), f, VersioneF2);
}

// The factor that stands for a check as a whole. Checks 1, 2 and 6 store two, and the smaller
// counts: 1.4 for positive and 1.1 for negative moment give 1.1. The value comes back even if the
// check has not run, so Fatta has to be asked separately.
float TTBS2_Result_F2::FattoreVerifica(int k) const
{
    switch (k) {
    case 1: return std::min(V01_fsMrNEG, V01_fsMrPOS);
    case 2: return std::min(V02_fsFi, V02_fsIn);
    case 3: return V03_fs;
    case 4: return V04_fs;
    case 5: return V05_fs;
    case 6: return std::min(V06_fsFi, V06_fsIn);
    }
    throw vantor::ERangeError("verifica di fase 2 " + std::to_string(k));
}

// Turns the separate flags into something a loop over k can ask. k must lie between 0 and 6, as
// the index is not tested; 0 answers false.
bool TTBS2_Result_F2::Fatta(int k) const
{
    const bool f[7] = {false, V01_Fatta, V02_Fatta, V03_Fatta, V04_Fatta, V05_Fatta, V06_Fatta};
    return f[k];
}

// Same index rule as Fatta. Slot 0 answers true, and the stored outcome is returned without regard
// to whether the check ran.
bool TTBS2_Result_F2::Ok(int k) const
{
    const bool o[7] = {true, V01_OK, V02_OK, V03_OK, V04_OK, V05_OK, V06_OK};
    return o[k];
}

// Tells whether check k concerns section n; -1 stands for the whole span and matches every check.
// The limits are inclusive: with V03_SezIn = 1100 and V03_SezFi = 1900, section 1900 belongs to
// check 3 and section 1000 does not.
bool TTBS2_Result_F2::Applica(int k, int n) const
{
    if (n == -1)
        return true;
    switch (k) {
    case 1: return n >= V01_SezIn && n <= V01_SezFi;
    // The shear check applies at its two end sections alone, not at those between them.
    case 2: return n == V02_SezIn || n == V02_SezFi;
    case 3: return n >= V03_SezIn && n <= V03_SezFi;
    case 4: return n >= V04_SezIn && n <= V04_SezFi;
    case 5: return n >= V05_SezIn && n <= V05_SezFi;
    // Check 6 has no stored section limits; it uses the fixed range 1000 to 2000, ends included.
    case 6: return n >= 1000 && n <= 2000;
    }
    return false;
}

bool TTBS2_Result_F2::V00_Fatta() const
{
    for (int k = 1; k <= 6; ++k)
        if (Fatta(k))
            return true;
    return false;
}

// Lowest factor of the checks that ran, or 1000 if none did.
float TTBS2_Result_F2::V00_fs_Campata() const
{
    float m = 1000;
    for (int k = 1; k <= 6; ++k)
        if (Fatta(k))
            m = std::min(m, FattoreVerifica(k));
    return m;
}

// Names the check behind the factor given by V00_fs_Campata. The paired factors of checks 1, 2 and
// 6 are visited one by one, but lead to the same check.
TVerF2Pos TTBS2_Result_F2::V00_NomeVerifica() const
{
    float m = 1000;
    TVerF2Pos p = Vf2P_VerNone;
    auto visita = [&](bool fatta, float fs, TVerF2Pos pos) {
        // Strictly less than the current minimum, so on a tie the lower check number is kept. If
        // every factor is 1000 the result is Vf2P_VerNone, even though checks ran.
        if (fatta && fs < m)
            m = fs, p = pos;
    };
    visita(V01_Fatta, V01_fsMrPOS, Vf2P_Ver1), visita(V01_Fatta, V01_fsMrNEG, Vf2P_Ver1);
    visita(V02_Fatta, V02_fsIn, Vf2P_Ver2), visita(V02_Fatta, V02_fsFi, Vf2P_Ver2);
    visita(V03_Fatta, V03_fs, Vf2P_Ver3);
    visita(V04_Fatta, V04_fs, Vf2P_Ver4);
    visita(V05_Fatta, V05_fs, Vf2P_Ver5);
    visita(V06_Fatta, V06_fsIn, Vf2P_Ver6), visita(V06_Fatta, V06_fsFi, Vf2P_Ver6);
    return p;
}

// True unless a check that ran has failed. With no checks at all it is also true, so it has to be
// read together with V00_Fatta.
bool TTBS2_Result_F2::V00_OK() const
{
    for (int k = 1; k <= 6; ++k)
        if (Fatta(k) && !Ok(k))
            return false;
    return true;
}

bool TTBS2_Result_F2::get_Fatta(TVerF2Pos ver) const
{
    if (ver > Vf2P_Ver6)
        throw vantor::ERangeError("posizione di verifica " + std::to_string(int(ver)));
    if (!V00_Fatta())
        return false;
    // The whole-span position counts as run only if the bending check has. With V01_Fatta false
    // and V02_Fatta true, this answers false for Vf2P_VerNone while V00_Fatta answers true.
    return ver == Vf2P_VerNone ? V01_Fatta && V00_Fatta() : Fatta(ver);
}

// Goes through get_Fatta first, which also rejects positions out of range. A position that has not
// run gives the neutral 1000, so it cannot lower a minimum taken by the caller.
float TTBS2_Result_F2::get_Fs(TVerF2Pos ver) const
{
    if (!get_Fatta(ver))
        return 1000;
    return ver == Vf2P_VerNone ? V00_fs_Campata() : FattoreVerifica(ver);
}

// An unrun position answers true, so it does not spoil a combined outcome. That answer alone does
// not show that a check was passed.
bool TTBS2_Result_F2::get_Ok(TVerF2Pos ver) const
{
    if (!get_Fatta(ver))
        return true;
    return ver == Vf2P_VerNone ? V00_OK() : Ok(ver);
}

// Vf2P_VerNone gives the name of the governing check, or an empty text when nothing has run.
// Positions out of range throw before the array is indexed.
std::string TTBS2_Result_F2::get_NomeVerifica(TVerF2Pos ver) const
{
    if (ver > Vf2P_Ver6)
        throw vantor::ERangeError("posizione di verifica " + std::to_string(int(ver)));
    if (ver != Vf2P_VerNone)
        return NomiVerificheF2[ver];
    return V00_Fatta() ? NomiVerificheF2[V00_NomeVerifica()] : "";
}

// Both conditions are needed: the check must have run and its section range must contain n. With n
// = -1 the result equals V00_Fatta.
bool TTBS2_Result_F2::V00_Sez_Fatta(int n) const
{
    for (int k = 1; k <= 6; ++k)
        if (Applica(k, n) && Fatta(k))
            return true;
    return false;
}

// Failures count only where the check applies. A failed bending check does not mark a section
// outside V01_SezIn to V01_SezFi, and a section without checks is true.
bool TTBS2_Result_F2::V00_Sez_OK(int n) const
{
    for (int k = 1; k <= 6; ++k)
        if (Applica(k, n) && Fatta(k) && !Ok(k))
            return false;
    return true;
}

float TTBS2_Result_F2::V00_Sez_fs_Campata(int n) const
{
    float m = 2000;
    for (int k = 1; k <= 5; ++k)
        if (Applica(k, n))
            m = std::min(m, FattoreVerifica(k));
    if (n == -1 || n == 1000)
        m = std::min(m, V06_fsIn);
    // Not only 2000: every section up to it takes the end factor.
    if (n == -1 || n <= 2000)
        m = std::min(m, V06_fsFi);
    return m;
}

// Names the check with the lowest factor at section n, among those that ran and apply there.
std::string TTBS2_Result_F2::V00_Sez_NomeVerifica(int n) const
{
    // Fallback for a section that no run check reaches: the name of the span's governing check is
    // returned, not an empty text.
    std::string nome = NomiVerificheF2[V00_NomeVerifica()];
    // Starts above the 1000 used for the whole span, so a check whose factor sits at 1000 is still
    // named here, whereas V00_NomeVerifica would leave it out.
    float limite = 2000;
    // On equal factors the lower check number stays, because a later one must be strictly smaller.
    for (int k = 1; k <= 5; ++k)
        if (Fatta(k) && Applica(k, n) && FattoreVerifica(k) < limite)
            nome = NomiVerificheF2[k], limite = FattoreVerifica(k);
    // Both end factors of check 6 are compared at any section in its range, not just the one for
    // the nearer end.
    if (V06_Fatta && Applica(6, n))
        for (float fs : {V06_fsIn, V06_fsFi})
            if (fs < limite)
                nome = NomiVerificheF2[6], limite = fs;
    return nome;
}

// ---- text lines ----

void TTBS2_Result_F2::GenTxtVer01(TR t, TPREM_ClassDatiVer& d) const
{
    RigheF2 r(d, t);
    r.Titolo(1, FattoreVerifica(1), V01_OK);
    r.Riga(true, "Resistenza assiale armatura superiore", "[KN]", V01_Ns);
    r.Riga(true, "Resistenza assiale armatura inferiore", "[KN]", V01_Ni);
    r.Riga(true, "Resistenza assiale cls per momento positivo", "[KN]", V01_NcMpos);
    r.Riga(true, "Resistenza assiale cls per momento negativo", "[KN]", V01_NcMneg);
    r.Riga(true, "Distanza estradosso trave - asse neutro per momento positivo", "[mm]", V01_xcMpos);
    r.Riga(true, "Distanza intradosso trave - asse neutro per momento negativo", "[mm]", V01_xcMneg);
    r.Riga(false, "Momento di progetto massimo positivo Fase 2", "[KNm]", V01_MEdPos);
    r.Riga(false, "Momento di progetto massimo negativo", "[KNm]", V01_MEdNeg);
    r.Riga(false, "Momento Resistente positivo", "[KNm]", V01_MResPos);
    r.Riga(false, "Momento Resistente negativo", "[KNm]", V01_MResNeg);
    r.Fattore("Fattore di sicurezza per momento positivo", V01_fsMrPOS);
    r.Fattore("Fattore di sicurezza per momento negativo", V01_fsMrNEG);
    r.Esito(V01_OK);
}

namespace {

// x must hold six values in this order: phase 1, phase 2 and total at the start node, then the
// same three at the end node. Checks 2 and 6 share these rows.
template <class R>
void TagliSeiRighe(RigheF2& r, const R& x)
{
    r.Riga(false, "Azione tagliante massima al nodo iniziale Fase 1 (Vin)", "[KN]", x[0]);
    r.Riga(false, "Azione tagliante massima al nodo iniziale Fase 2 (Vin)", "[KN]", x[1]);
    r.Riga(false, "Azione tagliante massima al nodo iniziale Totale (Vin)", "[KN]", x[2]);
    r.Riga(false, "Azione tagliante massima al nodo finale Fase 1 (Vfin)", "[KN]", x[3]);
    r.Riga(false, "Azione tagliante massima al nodo finale Fase 2 (Vfin)", "[KN]", x[4]);
    r.Riga(false, "Azione tagliante massima al nodo finale Totale (Vfin)", "[KN]", x[5]);
}

// Shared by checks 2 and 6: the axial forces that the two end shears cause in a truss member,
// followed by its resistance.
void AssialiTraliccio(RigheF2& r, float nIn, float nFi, float nRd)
{
    r.Riga(false, std::string("Azione assiale su elemento traliccio derivante da ") + Vin, "[KN]", nIn);
    r.Riga(false, std::string("Azione assiale su elemento traliccio derivante da ") + Vfin, "[KN]", nFi);
    r.Riga(false, "Azione assiale resistente dell'elemento traliccio", "[KN]", nRd);
}

} // namespace

void TTBS2_Result_F2::GenTxtVer02(TR t, TPREM_ClassDatiVer& d) const
{
    RigheF2 r(d, t);
    r.Titolo(2, FattoreVerifica(2), V02_OK);
    // V02_Tbs3 selects the layout. Without it the check is shown through the shears per phase and
    // the axial force in the truss member. With it the block lists total shears and the
    // contributions of stirrups, truss and concrete.
    if (!V02_Tbs3) {
        const float x[6] = {V02_VEdIN_F1, V02_VEdIN_F2, V02_VEdIN_Tot, V02_VEdFi_F1, V02_VEdFi_F2, V02_VEdFi_Tot};
        TagliSeiRighe(r, x);
    } else {
        r.Riga(false, "Azione tagliante massima al nodo iniziale (Vin)", "[KN]", V02_VEdIN_Tot);
        r.Riga(false, "Azione tagliante massima al nodo finale (Vfin)", "[KN]", V02_VEdFi_Tot);
        r.Riga(false, "Azione tagliante max in campata", "[KN]", V02_VEd_cam);
        r.Riga(false, "Contributo Resistenza dalle staffe di estremità", "[KN]", V02_VRsd_st);
        r.Riga(false, "Contributo Resistenza dalle staffe in campata", "[KN]", V02_VRsd_st_cam);
        r.Riga(false, "Contributo Resistenza dal traliccio", "[KN]", V02_VRsd_tra);
        r.Riga(false, "Contributo dal CLS d'anima (per staffe)", "[KN]", V02_VRcd_st);
        r.Riga(false, "Contributo dal CLS d'anima (per traliccio)", "[KN]", V02_VRcd_tra);
        r.Riga(false, "Resistenza a taglio alle estremità", "[KN]", V02_VRd);
        r.Riga(false, "Resistenza a taglio in campata", "[KN]", V02_VRd_cam);
    }
    if (!V02_Tbs3)
        AssialiTraliccio(r, V02_NEdIn, V02_NEdFi, V02_NRd);
    r.Fattore(std::string("Fattore di sicurezza per taglio ") + Vin, V02_fsIn);
    r.Fattore(std::string("Fattore di sicurezza per taglio ") + Vfin, V02_fsFi);
    // The mid-span factor appears only in the V02_Tbs3 layout, in line with the mid-span shear and
    // resistance rows above.
    if (V02_Tbs3)
        r.Fattore("Fattore di sicurezza per taglio in campata", V02_fs_cam);
    r.Esito(V02_OK);
}

// The one check text that depends on the design code, which changes the formula numbers quoted
// beside alpha. usaCmdRft tells whether the rows go to the report or to the inspector.
void TTBS2_Result_F2::GenTxtVer03(vantor::TNormativa n, TR t, TPREM_ClassDatiVer& d, bool usaCmdRft) const
{
    RigheF2 r(d, t);
    r.Titolo(3, V03_fs, V03_OK);
    r.Riga(true, "Resistenza del calcestruzzo e dell'armatura compressa", "[KN]", V03_Rc);
    r.Riga(true, "Resistenza dell'armatura Tesa", "[KN]", V03_Rs);
    r.Riga(false, "Forza assunta per azione di scorrimento", "[KN]", V03_Vld);
    // The report builds the Greek letter from an "a" placed between two codes of the writer. The
    // inspector would show those codes as text, so it gets the Unicode character instead.
    const std::string alfa = usaCmdRft ? vantor::Rtf_Fs + "a" + vantor::Rtf_Ft : std::string("\u03b1");
    r.Riga(true,
           alfa + "  (formule " + (n == vantor::TNormativa::DM2008 ? "4.3.9a , 4.3.9b" : "4.3.11a , 4.3.11b") +
               " - NTC)",
           "", V03_alfa);
    r.Riga(false, "Numero dei connettori costituiti dalle diagonali delle reticolari", "", V03_NumConn, 0);
    r.Riga(false, "Resistenza a taglio della singola diagonale della  reticolare", "[KN]", V03_PRda_Ret);
    r.Riga(false, "Resistenza schiacciamento cls sulla singola diagonale della reticolare", "[KN]", V03_PRdc_Ret);
    r.Riga(false, "Resistenza a scorrimento delle diagonali d'anima della reticolare", "[KN]", V03_RdSCORR_Ret);
    // Without added studs the five rows about them, including the combined resistance, are left
    // out, since the truss diagonals are then the only connectors listed.
    if (V03_NumNelson > 0) {
        r.Riga(false, "Numero dei pioli Nelson aggiuntivi", "", V03_NumNelson, 0);
        r.Riga(false, "Resistenza a taglio dei Pioli Nelson", "[KN]", V03_PRda_Pio);
        r.Riga(false, "Resistenza a schiacciamento del cls sul singolo Piolo Nelson", "[KN]", V03_PRdc_Pio);
        r.Riga(false, "Resistenza a scorrimento dei Pioli Nelson", "[KN]", V03_RdSCORR_Pio);
        r.Riga(false, "Resistenza a scorrimento totale (Reticolare+Pioli Nelson)", "[KN]", V03_RdSCORR_Tot);
    }
    r.Fattore("Fattore di sicurezza per azione di scorrimento", V03_fs);
    r.Esito(V03_OK);
}

// Stresses and their limits stay in the short report, while section properties and moments are
// kept for the extended one. Heading and factor row both use V04_fs; the factors per material,
// such as V04_fs_cls_car, are stored but not listed.
void TTBS2_Result_F2::GenTxtVer04(TR t, TPREM_ClassDatiVer& d) const
{
    RigheF2 r(d, t);
    r.Titolo(4, V04_fs, V04_OK);
    r.Riga(true, "Distanza tra estradosso piatto e asse neutro  (Momento POSITIVO)", "[mm]", V04_Yan_POS);
    r.Riga(true, "Momento d'inerzia sezione omogeneizzata per Momento positivo", "[mm^4]", V04_Jxom_POS);
    r.Riga(true, "Distanza tra estradosso trave e asse neutro (Momento NEGATIVO)", "[mm]", V04_Yan_NEG);
    r.Riga(true, "Momento d'inerzia sezione omogeneizzata per Momento negativo", "[mm^4]", V04_Jxom_NEG);
    r.Riga(true, "Momento di progetto massimo positivo per SLE Caratteristiche", "[KNm]", V04_MEd_car_POS);
    r.Riga(true, "Momento di progetto massimo positivo per SLE Quasi Perm.", "[KNm]", V04_MEd_qp_POS);
    r.Riga(true, "Momento di progetto massimo negativo per SLE Caratteristiche", "[KNm]", V04_MEd_car_NEG);
    r.Riga(true, "Momento di progetto massimo negativo per SLE Quasi Perm.", "[KNm]", V04_MEd_qp_NEG);
    r.Riga(false, "Tensione max  cls compresso per SLE Caratteristiche", "[MPa]", V04_SIGcls_car);
    r.Riga(false, "Tensione max correnti superiori per SLE caratteristiche", "[MPa]", V04_SIGsup_car);
    r.Riga(false, "Tensione max correnti inferiori per SLE caratteristiche", "[MPa]", V04_SIGinf_car);
    r.Riga(false, "Tensione max piatto per SLE caratteristiche", "[MPa]", V04_SIGpia_car);
    r.Riga(false, "Tensione max  cls compresso per SLE Quasi Perm.", "[MPa]", V04_SIGcls_qp);
    r.Riga(false, "Tensione limite del cls per SLE caratteristiche", "[MPa]", V04_SIG_LIM_cls_car);
    r.Riga(false, "Tensione limite acciaio per SLE caratteristiche", "[MPa]", V04_SIG_LIM_Bar_car);
    r.Riga(false, "Tensione limite del cls per SLE Quasi Perm.", "[MPa]", V04_SIG_LIM_cls_qp);
    r.Fattore("Fattore di sicurezza", V04_fs);
    r.Esito(V04_OK);
}

// The short report keeps the resulting deflections and the limit they are compared with. The
// partial deflections for cracked and uncracked section appear only in the extended one.
void TTBS2_Result_F2::GenTxtVer05(TR t, TPREM_ClassDatiVer& d) const
{
    RigheF2 r(d, t);
    r.Titolo(5, V05_fs, V05_OK);
    r.Riga(false, "Momento flettente di prima fessurazione", "[KNm]", V05_Mcr);
    r.Riga(false, "Momento flettente di progetto", "[KNm]", V05_M_SLEQP);
    r.Riga(false, "Deformazione totale per ritiro  - NTC 11.2.10.6", "[\u2030]", V05_EpsCd, 6);
    r.Riga(true, "Deformazione totale per ritiro da essiccamento - NTC 11.2.10.6", "[\u2030]", V05_EpsCa, 6);
    r.Riga(true, "Deformazione totale per ritiro autogeno - NTC 11.2.10.6", "[mm]", V05_EpsCs);
    r.Riga(true, "Deformazione di riferimento e0  - NTC 11.2.10.6", "[mm]", V05_EpsC0);
    r.Riga(true, "Dimensione fittizia h0 - NTC 11.2.10.6", "[mm]", V05_ho);
    r.Riga(true, "Parametro Kh  - NTC 11.2.10.6", "[mm]", V05_Kh);
    r.Riga(false, "Coefficiente viscoso - NTC 11.2.10.7", "", V05_Fi);
    r.Riga(false, "Coefficiente di omogeneizzazione per effetti viscosi", "", V05_neff);
    r.Riga(true, "Modulo elastico Ridotto del cls", "[MPa]", V05_Eceff);
    r.Riga(true, "Momento d'inerzia della sezione NON fessurata", "[mm^4]", V05_J2);
    r.Riga(true, "Momento d'inerzia della sezione fessurata (momento positivo)", "[mm^4]", V05_J1);
    r.Riga(true, "Coefficiente b sulla durata dei carichi", "", V05_Beta);
    r.Riga(true, "Resistenza media a flessione del cls", "[MPa]", V05_fctmfl);
    r.Riga(true, "Freccia con sezione NON fessurata a lungo termine", "[mm]", V05_f1_LT);
    r.Riga(true, "Freccia con sezione fessurata a lungo termine", "[mm]", V05_f2_LT);
    r.Riga(true, "Freccia con sezione NON fessurata a breve termine", "[mm]", V05_f1_BT);
    r.Riga(true, "Freccia con sezione fessurata a breve termine", "[mm]", V05_f2_BT);
    r.Riga(false, "Freccia da ritiro", "[mm]", V05_fsh);
    r.Riga(false, "Freccia a lungo termine", "[mm]", V05_fLT);
    r.Riga(false, "Freccia totale a lungo termine", "[mm]", V05_fLT_TOT);
    r.Riga(false, "Freccia totale a breve termine", "[mm]", V05_fBT);
    r.Riga(false, "Freccia limite", "[mm]", V05_flim);
    r.Fattore("Fattore di sicurezza", V05_fs);
    r.Esito(V05_OK);
}

void TTBS2_Result_F2::GenTxtVer06(TR t, TPREM_ClassDatiVer& d) const
{
    RigheF2 r(d, t);
    r.Titolo(6, FattoreVerifica(6), V06_OK);
    // Start node first, then end node, each as phase 1, phase 2, total: the order TagliSeiRighe
    // expects.
    const float x[6] = {V06_VEdIN_F1, V06_VEdIN_F2, V06_VEdIN_Tot, V06_VEdFi_F1, V06_VEdFi_F2, V06_VEdFi_Tot};
    TagliSeiRighe(r, x);
    AssialiTraliccio(r, V06_NEdIn, V06_NEdFi, V06_NRd);
    r.Fattore(std::string("Fattore di sicurezza per taglio ") + Vin, V06_fsIn);
    r.Fattore(std::string("Fattore di sicurezza per taglio ") + Vfin, V06_fsFi);
    r.Esito(V06_OK);
}

// Single point where a check number becomes a text. n and usaCmdRft are passed on to check 3
// alone. Any number outside 1 to 6 throws, so Vf2P_VerNone has to be resolved by the caller.
void TTBS2_Result_F2::Testo(int k, vantor::TNormativa n, TR t, TPREM_ClassDatiVer& d, bool usaCmdRft) const
{
    switch (k) {
    case 1: GenTxtVer01(t, d); break;
    case 2: GenTxtVer02(t, d); break;
    case 3: GenTxtVer03(n, t, d, usaCmdRft); break;
    case 4: GenTxtVer04(t, d); break;
    case 5: GenTxtVer05(t, d); break;
    case 6: GenTxtVer06(t, d); break;
    default: throw vantor::ERangeError("verifica di fase 2 " + std::to_string(k));
    }
}

// A check the span's second phase did not run: its title and the word, so
// that a reader does not take a missing check for a passed one.
namespace {
// Both rows carry -1 in place of the marks, so the entry shows neither as passed nor as failed.
void TestoNonEseguita(int k, TPREM_ClassDatiVer& d)
{
    d.Clear();
    d.Add(NomiVerificheF2[k], "", "non eseguita", -1, -1);
    d.Add("Esito della verifica", "", "non eseguita", -1, -1);
}
} // namespace

// Prints nothing for an unrun check; the notice for that case is up to StampaVer. The true asks
// Testo for the report form of the alpha row.
void TTBS2_Result_F2::Stampa(int k, vantor::TNormativa n, TR t) const
{
    if (!Fatta(k))
        return;
    TPREM_ClassDatiVer d;
    Testo(k, n, t, d, true);
    d.StampaRtf();
}

// Always shows the extended rows, with the plain Unicode alpha. Adds nothing for a check that has
// not run.
void TTBS2_Result_F2::Vis(int k, vantor::TNormativa n, IInspectorPrem& ni, IInspectorPrem::Voce* padre,
                          bool collassa) const
{
    if (!Fatta(k))
        return;
    TPREM_ClassDatiVer d;
    Testo(k, n, TR::Estesa, d, false);
    d.VisVer(ni, padre, collassa);
}

// The design code reaches only the connectors' alpha line.
void TTBS2_Result_F2::StampaVer01(TR t) const { Stampa(1, vantor::TNormativa::DM2018, t); }
void TTBS2_Result_F2::StampaVer02(TR t) const { Stampa(2, vantor::TNormativa::DM2018, t); }
void TTBS2_Result_F2::StampaVer03(vantor::TNormativa n, TR t) const { Stampa(3, n, t); }
void TTBS2_Result_F2::StampaVer04(TR t) const { Stampa(4, vantor::TNormativa::DM2018, t); }
void TTBS2_Result_F2::StampaVer05(TR t) const { Stampa(5, vantor::TNormativa::DM2018, t); }
void TTBS2_Result_F2::StampaVer06(TR t) const { Stampa(6, vantor::TNormativa::DM2018, t); }
// The empty braces give a zero-valued design code. It has no effect, as Testo does not pass it to
// this check; VisVer03 is the one that takes a real code.
void TTBS2_Result_F2::VisVer01(IInspectorPrem& ni, IInspectorPrem::Voce* p, bool c) const { Vis(1, {}, ni, p, c); }
void TTBS2_Result_F2::VisVer02(IInspectorPrem& ni, IInspectorPrem::Voce* p, bool c) const { Vis(2, {}, ni, p, c); }
void TTBS2_Result_F2::VisVer03(vantor::TNormativa n, IInspectorPrem& ni, IInspectorPrem::Voce* p, bool c) const
{
    Vis(3, n, ni, p, c);
}
void TTBS2_Result_F2::VisVer04(IInspectorPrem& ni, IInspectorPrem::Voce* p, bool c) const { Vis(4, {}, ni, p, c); }
void TTBS2_Result_F2::VisVer05(IInspectorPrem& ni, IInspectorPrem::Voce* p, bool c) const { Vis(5, {}, ni, p, c); }
void TTBS2_Result_F2::VisVer06(IInspectorPrem& ni, IInspectorPrem::Voce* p, bool c) const { Vis(6, {}, ni, p, c); }

// Prints one check, or all six in order for Vf2P_VerNone.
void TTBS2_Result_F2::StampaVer(vantor::TNormativa n, TR t, TVerF2Pos ver) const
{
    if (ver > Vf2P_Ver6)
        throw vantor::ERangeError("posizione di verifica " + std::to_string(int(ver)));
    for (int k = 1; k <= 6; ++k)
        if (ver == Vf2P_VerNone || ver == k) {
            // The notice is printed only if some other check of the span has run. If none has,
            // control goes to Stampa, which returns at once, so a span without phase-2 results
            // leaves no trace in the report.
            if (!Fatta(k) && V00_Fatta()) {
                TPREM_ClassDatiVer d;
                TestoNonEseguita(k, d);
                d.StampaRtf();
            } else {
                Stampa(k, n, t);
            }
        }
}

void TTBS2_Result_F2::VisVer(vantor::TNormativa n, IInspectorPrem& ni, IInspectorPrem::Voce* padre, TVerF2Pos ver,
                             bool collassa) const
{
    if (ver > Vf2P_Ver6)
        throw vantor::ERangeError("posizione di verifica " + std::to_string(int(ver)));
    if (!V00_Fatta())
        return;
    // A single position is added expanded, directly under padre, and collassa is ignored. If that
    // check has not run, nothing appears: the notice belongs to the group view below.
    if (ver != Vf2P_VerNone) {
        Vis(ver, n, ni, padre, false);
        return;
    }
    auto* gruppo = ni.AggiungiVoce(padre, "Fase 2", "S= " + floatS(V00_fs_Campata(), 3), V00_OK() ? 0 : 1, -1);
    // All six checks get an entry, with the notice standing in for those that have not run. The
    // group therefore has the same six children in the same order for every span.
    for (int k = 1; k <= 6; ++k)
        if (Fatta(k)) {
            Vis(k, n, ni, gruppo, true);
        } else {
            TPREM_ClassDatiVer d;
            TestoNonEseguita(k, d);
            d.VisVer(ni, gruppo, true);
        }
    // Comes after the children have been added, so the call acts on the complete group.
    if (collassa)
        ni.Collassa(gruppo);
}

// Inspector view for one section: the group contains the checks whose range covers numSez. Passing
// -1 selects all of them. codSez is appended directly to the title, so it must bring its own
// separator.
void TTBS2_Result_F2::V00_VisVer(vantor::TNormativa n, IInspectorPrem& ni, IInspectorPrem::Voce* padre, int numSez,
                                 const std::string& codSez, bool collassa) const
{
    if (!V00_Fatta())
        return;
    // The mark is the span's outcome, the factor the section's.
    auto* gruppo = ni.AggiungiVoce(padre, "Fase 2" + codSez, "S= " + floatS(V00_Sez_fs_Campata(numSez), 3),
                                   V00_OK() ? 0 : 1, -1);
    // Unlike VisVer, this view shows no notice for a check that applies but has not run, since Vis
    // simply adds nothing.
    for (int k = 1; k <= 6; ++k)
        if (Applica(k, numSez))
            Vis(k, n, ni, gruppo, true);
    if (collassa)
        ni.Collassa(gruppo);
}

// True if at least one span has a phase-2 check that ran; other spans may still be without
// results.
bool Ver_Fase2::V_Fatta() const
{
    return std::any_of(Camp.begin(), Camp.end(), [](const TTBS2_Result_F2& r) { return r.V00_Fatta(); });
}

// Spans without results count as 1000, so they do not lower the minimum. A line with no spans also
// gives 1000.
float Ver_Fase2::V_fs() const
{
    float m = 1000;
    for (const auto& r : Camp)
        m = std::min(m, r.V00_fs_Campata());
    return m;
}

// Holds for an empty line and for spans without checks, so it must be read together with V_Fatta.
bool Ver_Fase2::V_OK() const
{
    return std::all_of(Camp.begin(), Camp.end(), [](const TTBS2_Result_F2& r) { return r.V00_OK(); });
}

} // namespace prem
