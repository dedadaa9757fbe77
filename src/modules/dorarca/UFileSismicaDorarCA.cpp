#include "modules/dorarca/UFileSismicaDorarCA.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <tuple>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/global/UVerificaSLD.h"
#include "modules/dorarca/UPianiRealiDorarCA.h"
#include "modules/dorarca/URecordFondazioniDorarCA.h"
#include "modules/neve/Calcolocarneve.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Flussi.h"
#include "report/results/URelazione_Calcolo.h"

namespace dorarca {

namespace {

using namespace report;

const nubrel::TStrutturaDatiGenerali& Dg(const nubrel::TInputMovra& m) { return m.DatiGenModello.StrutturaDatiGenerali; }

// Lowers `m` to `v` and ignores infinities and values that are not numbers, so a broken result
// cannot become the governing minimum. The caller seeds `m` with the largest value it accepts.
void Minimo(double& m, double v)
{
    if (std::isfinite(v) && v < m)
        m = v;
}

// The member families the filing asks about: the masonry piers belong to
// another filing.
constexpr std::array<TFamigliaRiepilogo, 12> FamiglieMembrature = {
    FR_TraveCA, FR_PilastroCA, FR_PareteCA, FR_Platea, FR_TraveME, FR_PilastroME,
    FR_TraveLE, FR_PilastroLE, FR_PlintiP,  FR_PlintiD, FR_Pali,   FR_TraveCAfond};

// Takes the lowest coefficient over the member families and the kinds of check for one limit
// state. VR_CarLim is skipped in both modes because VerificheConsiderate reports it apart, as RFT;
// `soloResistenza` drops ductility too. When no cell holds a coefficient the result stays
// NessunFattore, which Controllato relies on.
double MinimoStato(const TStatiLimite& r, TStatoLimiteRiepilogo s, bool soloResistenza)
{
    double m = NessunFattore;
    for (const auto f : FamiglieMembrature)
        for (int v = 0; v < NumVerificheRiepilogo; ++v) {
            if (v == VR_CarLim || (soloResistenza && v == VR_Duttilita))
                continue;
            const float c = r.CoeffMinVerifica(f, s, static_cast<TVerificaRiepilogo>(v));
            if (c < TStatiLimite::NessunCoefficiente)
                Minimo(m, c);
        }
    return m;
}

// A state counts as checked when at least one coefficient was found. As MinimoStato skips
// VR_CarLim, a state holding nothing but that check counts as not checked.
bool Controllato(const TStatiLimite& r, TStatoLimiteRiepilogo s) { return MinimoStato(r, s, false) < NessunFattore; }

// Caps what goes into the file: a factor of 250 is written as 100.00, one of 1.35 stays as it is.
double Limitato(double v) { return std::min(100.0, v); }

// Site topographic amplification as the filing reads the category.
double StFiling(int categoria)
{
    // A category outside 1 to 4 gives 0, and ScriviDatiSismici multiplies by this figure, so the
    // ground acceleration it writes becomes 0 as well.
    switch (categoria) {
    case 1: return 1.0;
    case 2:
    case 3: return 1.2;
    case 4: return 1.4;
    default: return 0.0;
    }
}

// Cuts by characters and not by bytes, so that a multi-byte letter is never split and the later
// conversion to ANSI gets valid UTF-8. "Forlì" counts as five characters though it takes six
// bytes.
std::string Troncato(const std::string& utf8, std::size_t caratteri)
{
    std::string out;
    std::size_t i = 0, n = 0;
    while (i < utf8.size() && n < caratteri) {
        // LeggiCarattereUtf8 moves `i` past one character; the bytes between the old and the new
        // position are then copied unchanged.
        const std::size_t inizio = i;
        vantor::LeggiCarattereUtf8(utf8, i);
        out.append(utf8, inizio, i - inizio);
        ++n;
    }
    return out;
}

// Double-precision counterpart of FmtGen, used for longitude and latitude: up to 15 significant
// digits without trailing zeros, so 12.5 gives "12.5". Fixed decimals would lose position.
std::string FmtDouble(double v)
{
    if (!std::isfinite(v))
        return "0";
    char b[64];
    std::snprintf(b, sizeof b, "%.15g", v);
    return b;
}

} // namespace

// Gathers the lowest factors of the summary and, when `drift` is given, those of the storey
// displacements. With a null `drift` DnsSLD and DnsSLO keep their initial values. DFT is not
// filled here.
TVerificheConsiderate VerificheConsiderate(const TStatiLimite& r, const checks::TVerificaSLD* drift)
{
    TVerificheConsiderate v;
    for (const auto f : FamiglieMembrature) {
        const float c = r.CoeffMinVerifica(f, SR_SLV, VR_CarLim);
        if (c < TStatiLimite::NessunCoefficiente)
            Minimo(v.RFT, c);
    }
    // The static and the seismic strength keys get the same figure, since both are read from the
    // single SLV state of the summary.
    v.ResST = v.ResEQ = MinimoStato(r, SR_SLV, true);
    v.ResSLD = MinimoStato(r, SR_SLD, true);
    v.LR = MinimoStato(r, SR_SLERara, false);
    v.LF = MinimoStato(r, SR_SLEFreq, false);
    v.LQP = MinimoStato(r, SR_SLEQuasiPerm, false);
    v.SleR = Controllato(r, SR_SLERara);
    v.SleF = Controllato(r, SR_SLEFreq);
    v.SleQP = Controllato(r, SR_SLEQuasiPerm);
    if (drift) {
        // Ratio of the limit to the displacement, the worse of the two directions. A limit of 1.5
        // with displacements 0.5 and -0.3 gives 3 and 5, hence 3. A zero displacement is replaced
        // by 1e-16, which avoids the division by zero and yields a huge ratio that does not
        // govern.
        const auto rapporto = [](float lim, float vx, float vy) {
            const double ax = vx == 0 ? 1e-16 : std::fabs(vx);
            const double ay = vy == 0 ? 1e-16 : std::fabs(vy);
            return std::min(lim / ax, lim / ay);
        };
        // Slot 0 the damage state, slot 1 the operational one; storey 0
        // is the ground.
        for (std::size_t i = 1; i < drift->Slot[0].Piani.size(); ++i) {
            // Entries without a positive height have no drift to judge and are skipped, here as
            // for the elements below.
            const auto& p = drift->Slot[0].Piani[i];
            if (p.H > 0)
                Minimo(v.DnsSLD, rapporto(p.VLim, p.VxRel, p.VyRel));
        }
        for (const auto& e : drift->Elementi[0])
            if (e.H > 0)
                Minimo(v.DnsSLD, rapporto(e.VLim, e.VxRel, e.VyRel));
        for (const auto& e : drift->Elementi[1])
            if (e.H > 0)
                Minimo(v.DnsSLO, rapporto(e.VLim, e.VxRel, e.VyRel));
    }
    return v;
}

// Writes the flags first, then the factors capped by Limitato. RFT goes out twice, under the
// static and the seismic key, and CP_FSU_EQ_GR is a constant 1.00.
void ScriviVerificheConsiderate(const TVerificheConsiderate& v, TRigheDorarCA& out)
{
    out.ChiaveFlag("SLE_R_CONSIDERATI=", v.SleR);
    out.ChiaveFlag("SLE_F_CONSIDERATI=", v.SleF);
    out.ChiaveFlag("SLE_QP_CONSIDERATI=", v.SleQP);
    out.Chiave2("CP_FSU_ST_RFT=", Limitato(v.RFT));
    out.Chiave2("CP_FSU_ST_RES=", Limitato(v.ResST));
    out.Chiave2("CP_FSE_ST_LR=", Limitato(v.LR));
    out.Chiave2("CP_FSE_ST_LF=", Limitato(v.LF));
    out.Chiave2("CP_FSE_ST_LQP=", Limitato(v.LQP));
    out.Chiave2("CP_FSU_EQ_RFT=", Limitato(v.RFT));
    out.Chiave2("CP_FSU_EQ_RES=", Limitato(v.ResEQ));
    out.Chiave2("CP_FSE_EQ_DFT=", Limitato(v.DFT));
    out.Chiave2("CP_FSE_EQ_RES=", Limitato(v.ResSLD));
    out.Chiave2("CP_FSE_EQ_DNS_SLD=", Limitato(v.DnsSLD));
    out.Chiave2("CP_FSE_EQ_DNS_SLO=", Limitato(v.DnsSLO));
    out.Chiave2("CP_FSU_EQ_GR=", 1.0);
}

// Writes one full set of partial factors under `prefisso`. For "SLU_AP2" the first line is
// "SLU_AP2_CPA_SFAV_GAMMA_G1=1.30". The order of the table is the order of the lines in the file.
void ScriviCoefficientiParziali(const std::string& prefisso, bool approccio1, TRigheDorarCA& out)
{
    struct TCoeff {
        const char* Chiave;
        // The two columns differ for part of the soil and resistance factors; the rows for the
        // actions are equal in both. For GEO_GAMMA_CU the flag chooses between 1.00 and 1.40.
        double Senza, Con; // without and with the first approach
    };
    static const TCoeff tabella[] = {
        {"SFAV_GAMMA_G1", 1.30, 1.30},     {"SFAV_GAMMA_G2", 1.50, 1.50},     {"SFAV_GAMMA_QM", 1.50, 1.50},
        {"SFAV_GAMMA_QA", 1.50, 1.50},     {"SFAV_GAMMA_QN", 1.50, 1.50},     {"SFAV_GAMMA_E", 1.00, 1.00},
        {"FAV_GAMMA_G1", 1.00, 1.00},      {"FAV_GAMMA_G2", 0.00, 0.00},      {"FAV_GAMMA_QM", 0.00, 0.00},
        {"FAV_GAMMA_QA", 0.00, 0.00},      {"FAV_GAMMA_QN", 0.00, 0.00},      {"FAV_GAMMA_E", 1.00, 1.00},
        {"GEO_GAMMA_PHI", 1.00, 1.25},     {"GEO_GAMMA_C", 1.00, 1.25},       {"GEO_GAMMA_CU", 1.00, 1.40},
        {"GEO_GAMMA_W", 1.00, 1.00},       {"RES_FS_GAMMA_QL", 2.30, 1.80},   {"RES_FS_GAMMA_SL", 1.10, 1.10},
        {"RES_FP_PI_GAMMA_B", 1.15, 1.45}, {"RES_FP_PI_GAMMA_SC", 1.15, 1.45}, {"RES_FP_PI_GAMMA_ST", 1.25, 1.60},
        {"RES_FP_PI_GAMMA_T", 1.15, 1.45}, {"RES_FP_PI_GAMMA_RT", 1.30, 1.60}, {"RES_FP_PT_GAMMA_B", 1.35, 1.70},
        {"RES_FP_PT_GAMMA_SC", 1.15, 1.45}, {"RES_FP_PT_GAMMA_ST", 1.25, 1.60}, {"RES_FP_PT_GAMMA_T", 1.30, 1.60},
        {"RES_FP_PT_GAMMA_RT", 1.30, 1.60}, {"RES_FP_PE_GAMMA_B", 1.30, 1.60}, {"RES_FP_PE_GAMMA_SC", 1.15, 1.45},
        {"RES_FP_PE_GAMMA_ST", 1.25, 1.60}, {"RES_FP_PE_GAMMA_T", 1.25, 1.55}, {"RES_FP_PE_GAMMA_RT", 1.30, 1.60},
        {"RES_TERR_GAMMA_TV", 1.40, 1.00}, {"RES_FRONT_GAMMA_FR", 1.10, 1.10},
    };
    for (const auto& c : tabella)
        out.Chiave2(prefisso + "_CPA_" + c.Chiave + "=", approccio1 ? c.Con : c.Senza);
}

// Writes which limit states the calculation includes, then the hazard and soil figures of the four
// states. The figures are written for a state even when its presence flag is 0.
void ScriviSpettri(const nubrel::TInputMovra& modello, TRigheDorarCA& out)
{
    const auto& sito = Dg(modello).Sito;
    const auto tipi = modello.DatiGenModello.GetTipiVerValidi();
    // Looks a verification code up among those valid for the model. The codes do not follow the
    // order of the states: 0 is SLV, 8 SLC, 1 SLD and 9 SLO.
    const auto presente = [&tipi](uint8_t t) { return std::find(tipi.begin(), tipi.end(), t) != tipi.end(); };
    out.ChiaveFlag("SLV_PRESENTE=", presente(0));
    out.ChiaveFlag("SLC_PRESENTE=", presente(8));
    out.ChiaveFlag("SLD_PRESENTE=", presente(1));
    out.ChiaveFlag("SLO_PRESENTE=", presente(9));
    // The site's hazard is kept SLO, SLD, SLV, SLC (1..4), as the return
    // periods count the states.
    struct TStato {
        const char* Nome;
        const char* Pvr;
        int Indice;
    };
    // Indice serves both as the slot in Pericolosita and as the state passed to TempoRitorno, so
    // the two numberings have to stay the same. The rows stand in the order of writing, which is
    // why the indices run 3, 4, 2, 1.
    static const TStato stati[] = {{"SLV", "0.10", 3}, {"SLC", "0.05", 4}, {"SLD", "0.63", 2}, {"SLO", "0.81", 1}};
    for (const auto& s : stati) {
        const auto& p = sito.Pericolosita[s.Indice];
        // Both factors start at 1, the neutral value, and are passed to CoefficientiSuolo to be
        // filled. The soil category is common to the four states, while ag, F0 and TcStar change
        // with each.
        double ss = 1, cc = 1;
        nubrel::CoefficientiSuolo(sito.CategoriaSuolo, p.ag, p.F0, p.TcStar, ss, cc);
        const std::string n = s.Nome;
        out.Testo(n + "_PVR=" + s.Pvr);
        out.Chiave3(n + "_TR=", nubrel::TempoRitorno(sito.VitaNominale, sito.ClasseUso, s.Indice));
        out.Chiave3(n + "_AG=", p.ag);
        out.Chiave3(n + "_F0=", p.F0);
        out.Chiave3(n + "_TC0=", p.TcStar);
        out.Chiave3(n + "_SS=", ss);
        out.Chiave3(n + "_CC=", cc);
    }
}

// Counts the walls by main direction and sums their length, height and absolute shear. Only
// concrete walls that are seismic and went through the new check take part. A wall running 300 in
// X and 400 in Y has an angle of about 53°, so it adds 1 to NY and 500 to LY.
TSommePareti SommePareti(const std::vector<TParetePerSomme>& pareti)
{
    constexpr double pi = 3.14159265358979323846, beta = pi / 4;
    TSommePareti s;
    for (const auto& p : pareti) {
        if (!p.CA || !p.NuovaVerifica || !p.Sismica)
            continue;
        // atan2 returns -π to π; negative angles are lifted by a full turn so that the bands below
        // can be written from 0 to 2π. A wall at -10° is then tested as 350°.
        double a = std::atan2(p.Yf - p.Yi, p.Xf - p.Xi);
        if (a < 0)
            a += 2 * pi;
        // An angle a hair off 45° by rounding stays where the drawing puts it.
        const auto entro = [a](double da, double aa) { return a >= da - 1e-9 && a <= aa + 1e-9; };
        const double l = std::hypot(p.Xf - p.Xi, p.Yf - p.Yi);
        // X takes three bands because its range around 0 is cut in two by the lift to 0..2π. Being
        // tested first, X also takes the walls lying exactly on a diagonal. Drawing a wall from
        // the other end leaves its direction unchanged.
        if (entro(0, beta) || entro(pi - beta, pi + beta) || entro(2 * pi - beta, 2 * pi)) {
            ++s.NX, s.LX += l, s.HX += p.HTot, s.VX += std::fabs(p.V);
        } else if (entro(pi / 2 - beta, pi / 2 + beta) || entro(3 * pi / 2 - beta, 3 * pi / 2 + beta)) {
            ++s.NY, s.LY += l, s.HY += p.HTot, s.VY += std::fabs(p.V);
        }
    }
    return s;
}

// Copies out of the wall records just what SommePareti needs. Without a ".Pareti" file the list is
// empty and the sums come out as zero. All walls are returned; leaving some out is the task of
// SommePareti.
std::vector<TParetePerSomme> LeggiParetiPerSomme()
{
    std::vector<TParetePerSomme> v;
    std::error_code ec;
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti"), ec))
        return v;
    auto r = std::make_unique<checkdata::TParete>();
    checkdata::TParete::FileApri(false);
    for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
        r->FileRead(i);
        TParetePerSomme p;
        p.CA = r->Mater == checkdata::MatCA;
        p.NuovaVerifica = r->NewVer;
        p.Sismica = r->Sismica;
        p.Xi = r->Pi.X, p.Yi = r->Pi.Y, p.Xf = r->Pf.X, p.Yf = r->Pf.Y;
        p.HTot = r->HTot;
        // The shear is taken from the first entry of DOP, and only after a check that was run. The
        // test for an empty list has to precede front(), which is undefined on an empty container.
        if (r->New_Slu.Eseguita && !r->New_Slu.DatiVer.DOP.empty())
            p.V = r->New_Slu.DatiVer.DOP.front().SollBaseElem().Vsd_BaseElem;
        v.push_back(p);
    }
    checkdata::TParete::FileChiudi();
    return v;
}

// Lengths are summed in centimetres and written in metres, shears in daN and written in kN: 500
// becomes 5.00 and 12000 becomes 120.00.
void ScriviSommePareti(const TSommePareti& s, TRigheDorarCA& out)
{
    out.ChiaveInt("TS2_NUMERO_PAR_X=", s.NX);
    out.ChiaveInt("TS2_NUMERO_PAR_Y=", s.NY);
    out.Chiave2("TS2_TS3_SOMMA_L_X=", CmAm(s.LX));
    out.Chiave2("TS2_TS3_SOMMA_L_Y=", CmAm(s.LY));
    out.Chiave2("TS2_TS3_SOMMA_H_X=", CmAm(s.HX));
    out.Chiave2("TS2_TS3_SOMMA_H_Y=", CmAm(s.HY));
    out.Chiave2("TS3_TAGL_X=", DaNAkN(s.VX));
    out.Chiave2("TS3_TAGL_Y=", DaNAkN(s.VY));
}

// Ductility demand from the behaviour factor `q`. For T1 up to TC it grows to 1 + (q - 1) * TC /
// T1, otherwise it equals `q`; 5q - 4 caps it. With q = 3 and TC = 0.5, a T1 of 0.25 gives 5,
// while a T1 of 0.05 would give 21 and is cut to 11.
double DuttilitaRichiesta(double q, double TC, double T1)
{
    // T1 > 0 guards the division, and the finite tests send a missing period to the plain `q`
    // branch.
    const double mu = std::isfinite(TC) && std::isfinite(T1) && T1 > 0 && TC >= T1 ? 1 + (q - 1) * TC / T1 : q;
    return std::min(mu, 5 * q - 4);
}

// Mass factor of the static analysis: 0.85 when there are at least three storeys and both first
// periods are at most twice TC, otherwise 1. NumLivelli is one more than the storeys counted, so 4
// is the first value that can give 0.85.
double LambdaStatica(const TDatiAnalisiLineare& d)
{
    if (d.NumLivelli - 1 < 3)
        return 1.0;
    // A period or a TC that is not finite counts as short. With TC = 0.5 a T1x of 0.8 passes and a
    // T1y of 1.1 does not, so the result is 1.
    const auto corto = [&](double T1) { return !std::isfinite(T1) || !std::isfinite(d.TC) || 2 * d.TC >= T1; };
    return corto(d.T1x) && corto(d.T1y) ? 0.85 : 1.0;
}

namespace {

// Feeds the ratios of a steel member into the extremes. They are used as stored, unlike the
// concrete safety factors, which the callers invert first. Shear depends on the same flag as
// strength, stability on its own.
void AggiungiRapportiAcciaio(const quarnet::TPontar_Output& o, TEstremiRapporti& r)
{
    const auto aggiungi = [&](float v) {
        // Negative or non-finite ratios are dropped, so they cannot become the minimum or maximum.
        // Zero is a valid ratio and is kept.
        if (std::isfinite(v) && v >= 0)
            r.Aggiungi(v);
    };
    if (o.ResistenzaEseguita()) {
        aggiungi(o.RapportoResistenza());
        aggiungi(o.Get<float>(quarnet::TPontar_OffsetOutput::RapportoTaglio));
    }
    if (o.StabilitaEseguita())
        aggiungi(o.RapportoStabilita());
}

// Timber counterpart of AggiungiRapportiAcciaio: bending, shear and stability each have their own
// flag, and a ratio is read after its flag says the check was run.
void AggiungiRapportiLegno(const quarnet::TQORVA_Result_Verifiche& o, TEstremiRapporti& r)
{
    using O = quarnet::TQORVA_OffsetOutput;
    const auto aggiungi = [&](float v) {
        if (std::isfinite(v) && v >= 0)
            r.Aggiungi(v);
    };
    if (o.FlessioneEseguita())
        aggiungi(o.Get<float>(O::RapportoFlessione));
    if (o.TaglioEseguito())
        aggiungi(o.Get<float>(O::RapportoTaglio));
    if (o.GetBoolean(O::StabilitaEseguita))
        aggiungi(o.Get<float>(O::RapportoStabilita));
}

} // namespace

// Smallest and largest demand ratio over the recorded beam spans. Foundation beams and spans
// without an outcome are left out. RaccogliDatiAnalisiLineare calls it just for existing
// structures with an intervention.
TEstremiRapporti EstremiRapportiTravi(const nubrel::TInputMovra& modello)
{
    TEstremiRapporti r;
    // For this analysis type both extremes are set to 1 and marked as found, without opening the
    // records.
    if (Dg(modello).Codici.TipoAnalisi == 2) {
        r.Min = r.Max = 1;
        r.Trovati = true;
        return r;
    }
    record::PerOgniCampataRegistrata([&](const checkdata::TCampata& c) {
        if (c.eFondazione() || c.EsitoVerifica == checkdata::EV_None)
            return;
        if (c.Mater == checkdata::MatAcciaio) {
            if (c.Mat_ME.Slu.Eseguita)
                AggiungiRapportiAcciaio(c.Mat_ME.Slu.Output, r);
            return;
        }
        if (c.Mater == checkdata::MatLegno) {
            if (c.Mat_LE.Slu.Eseguita)
                AggiungiRapportiLegno(c.Mat_LE.Slu.Risultati, r);
            return;
        }
        if (c.Mater != checkdata::MatCA)
            return;
        const auto pf = c.Mat_CA.PreFle(0);
        if (!pf.Bool(checkdata::TCampataPreFleSLU::Eseguita))
            return;
        // Three sections follow one another at a step of 140, with the safety factor at 24 within
        // each. These offsets mirror the record's layout and have to change together with it. The
        // factor is inverted into a ratio: 1.25 becomes 0.80. Zero is excluded before the
        // division.
        for (std::size_t k = 0; k < 3; ++k) {
            const float cs = pf.Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * k + 24);
            if (std::isfinite(cs) && cs > 0)
                r.Aggiungi(1.0 / cs);
        }
    });
    return r;
}

// Column counterpart of EstremiRapportiTravi, with the same fixed answer for analysis type 2. It
// walks the record file itself and returns with nothing found when the file does not exist.
TEstremiRapporti EstremiRapportiPilastri(const nubrel::TInputMovra& modello)
{
    TEstremiRapporti r;
    if (Dg(modello).Codici.TipoAnalisi == 2) {
        r.Min = r.Max = 1;
        r.Trovati = true;
        return r;
    }
    std::error_code ec;
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Colonne"), ec))
        return r;
    const auto& pref = checkdata::PreferenzeVerifiche().Slu.PilasCA;
    auto c = std::make_unique<checkdata::TColonna>();
    checkdata::TColonna::FileApri(false);
    // Closes the record file when the function is left, also if a read throws. It is declared
    // after FileApri, so a failed opening does not lead to a close.
    struct TChiudi {
        ~TChiudi() { checkdata::TColonna::FileChiudi(); }
    } chiudi;
    using P = checkdata::TColonnaPreFleSLU;
    for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
        c->FileRead(i);
        if (c->EsitoVerifica == checkdata::EV_None)
            continue;
        if (c->Mater == checkdata::MatAcciaio) {
            // An isolator or slider is no steel member: its checks are its own.
            if (!c->Mat_ME.Isolatore && c->Mat_ME.Blocchi.Slu.Eseguita)
                AggiungiRapportiAcciaio(c->Mat_ME.Blocchi.Slu.Output, r);
            continue;
        }
        if (c->Mater == checkdata::MatLegno) {
            if (c->Mat_LE.Slu.Eseguita)
                AggiungiRapportiLegno(c->Mat_LE.Slu.Risultati, r);
            continue;
        }
        // Beyond this point only concrete columns remain; those with SezComp set are not read.
        if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp)
            continue;
        const auto pf = c->Mat_CA.PreFle(0);
        if (!pf.Bool(P::Eseguita))
            continue;
        // The second group of results, ValResSezTraveY, is read when the preferences ask for
        // uniaxial bending and the section's shape is 'R'. In other cases the slots are ignored,
        // whatever they hold.
        const bool retta = static_cast<bool>(pref.EseguiFlessCompRetta) && c->Forma == u'R';
        for (int k = 0; k < 3; ++k) {
            // The section with index 1 lies between the two ends and is passed over when the
            // preferences limit the check to head and foot.
            if (k == 1 && pref.VerifSoloTestaPiede == 1)
                continue;
            for (const std::size_t base : {P::ValResSezTrave, P::ValResSezTraveY}) {
                if ((base == P::ValResSezTraveY && !retta) || !pf.SezioneScritta(base, k))
                    continue;
                const float cs = pf.Get<float>(base + 140 * static_cast<std::size_t>(k) + 24);
                if (std::isfinite(cs) && cs > 0)
                    r.Aggiungi(1.0 / cs);
            }
        }
    }
    return r;
}

// Collects what ScriviDatiAnalisiLineare writes. The first half needs the model alone; the second
// needs `calcolo`, and without it the function returns early, leaving Presente as initialised so
// that the writer omits the whole group.
TDatiAnalisiLineare RaccogliDatiAnalisiLineare(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo)
{
    TDatiAnalisiLineare d;
    const auto& dg = Dg(modello);
    const auto& sito = dg.Sito;
    const int intervento = static_cast<int>(dg.Codici.TipoIntervento);
    // Existing structure with an intervention: code 1 or 2, masonry excluded. This choice decides
    // both which figures are gathered here and which keys the writer produces.
    d.EsistenteConIntervento =
        dg.Codici.TipoStruttura != nubrel::TTipoInputMovra::Muratura && (intervento == 1 || intervento == 2);
    if (d.EsistenteConIntervento) {
        d.RapportiTravi = EstremiRapportiTravi(modello);
        d.RapportiPilastri = EstremiRapportiPilastri(modello);
    }
    // The vertical factor the calculation took (1.5 at most).
    d.qX = sito.qX, d.qY = sito.qY, d.qV = nubrel::FattoreComportamentoVerticale(sito.qZ);
    // The pairs hold pointers, so the loop fills d.X and d.Y themselves from the matching site
    // data instead of temporary copies.
    for (auto [dir, q] : {std::pair{&d.X, &sito.DatiQX}, std::pair{&d.Y, &sito.DatiQY}}) {
        dir->q0 = q->q0;
        dir->KR = q->KR;
        dir->AlfaU = q->AlfaUSuAlfa1;
        dir->Regolare = q->Regolare != 0;
    }
    std::array<nubrel::TSpettroSito, 4> spettri;
    nubrel::TSpettroDM dm;
    modello.DatiGenModello.getValoriSpettro(false, true, 1.0, spettri, dm);
    d.TC = spettri[0].TCOrizz; // the spectra are kept SLV, SLD, SLC, SLO
    d.Dinamica = modello.DatiGenModello.eTipoAnalisiDinamica(1) || modello.DatiGenModello.eTipoAnalisiDinamica(0);
    d.C1 = modello.calcolaCoefC1();
    if (!calcolo)
        return d;
    d.Presente = true;
    calcolo->getPrimiPeriodi(0, d.T1x, d.T1y);
    // NumLivelli keeps its initial value when the calculation has no input data.
    if (const auto* in = calcolo->GetPSefInput())
        d.NumLivelli = in->NumPiani;
    const auto modi = calcolo->GetDatiModi(0);
    const int n = calcolo->GetNumModi(0);
    // Modes count from 1, so slot 0 is passed over. The loop stops at the declared number or at
    // the end of the array, whichever comes first, and adds up the mass percentages of each
    // direction.
    for (int k = 1; k <= n && k < static_cast<int>(modi.Modi.size()); ++k) {
        d.MassaX += modi.Modi[static_cast<std::size_t>(k)].MassaPerc[0];
        d.MassaY += modi.Modi[static_cast<std::size_t>(k)].MassaPerc[1];
    }
    return d;
}

// Writes the keys of the linear analysis, or a single note when no calculation is present.
// Existing structures with an intervention get demand ratios, the others the behaviour factors.
// The type of analysis then selects the static or the dynamic keys.
void ScriviDatiAnalisiLineare(const TDatiAnalisiLineare& d, TRigheDorarCA& o, std::vector<std::string>& omessi)
{
    if (!d.Presente) {
        omessi.push_back("AS_ANL_LIN_*: manca il calcolo lineare");
        return;
    }
    if (d.EsistenteConIntervento) {
        o.Testo("AS_ANL_LIN_CRITERIO=1");
        o.Testo("COMPORTAMENTO_DISSIPATIVO=1");
        const auto& t = d.RapportiTravi;
        const auto& p = d.RapportiPilastri;
        // Beams and columns are merged into one pair of extremes. With maxima 1.4 and 12 and
        // minima 0.6 and 0.3 the file gets 10.00 and 0.30.
        if (t.Trovati || p.Trovati) {
            // The filing's ratios are capped at 10.
            o.Chiave2("AS_ANL_LIN_CD_SE_RO_MAX=", std::min(std::max(t.Max, p.Max), 10.0));
            o.Chiave2("AS_ANL_LIN_CD_SE_RO_MIN=", std::min(std::min(t.Min, p.Min), 10.0));
        } else {
            omessi.push_back("AS_ANL_LIN_CD_SE_RO_MAX, AS_ANL_LIN_CD_SE_RO_MIN: nessuna trave o pilastro "
                             "verificato (flessione in c.a., membrature in acciaio o legno)");
        }
    } else {
        // A factor that is not a number counts as greater than 1, hence as dissipative. One
        // direction above 1 is enough: qX = 1 with qY = 1.5 gives criterion 2.
        const auto maggiore = [](double q) { return !std::isfinite(q) || q > 1; };
        const bool dissipativa = maggiore(d.qX) || maggiore(d.qY);
        o.ChiaveInt("AS_ANL_LIN_CRITERIO=", dissipativa ? 2 : 1);
        if (!dissipativa) {
            o.Testo("COMPORTAMENTO_DISSIPATIVO=0");
        } else {
            o.Testo("COMPORTAMENTO_DISSIPATIVO=1");
            o.Chiave2("AS_ANL_LIN_CD_SI_FSO_Q_X=", d.qX);
            o.Chiave2("AS_ANL_LIN_CD_SI_FSO_Q_Y=", d.qY);
            // The details of the factor are written when both directions are complete. If one is
            // missing, the other branch writes zeros for both, so that the file does not mix real
            // and absent figures.
            if (d.X.Completo() && d.Y.Completo()) {
                o.Chiave2("AS_ANL_LIN_CD_SI_FSO_KR=", std::min(d.X.KR, d.Y.KR));
                // Each direction brings its own factor and first period, while TC is shared. The
                // tuples hold pointers to d.X and d.Y, which stay valid for the whole loop.
                for (const auto& [suff, f, q, T1] :
                     {std::tuple{"X", &d.X, d.qX, d.T1x}, std::tuple{"Y", &d.Y, d.qY, d.T1y}}) {
                    const std::string s = suff;
                    o.Chiave2("AS_ANL_LIN_CD_SI_FSO_Q0_" + s + "=", f->q0);
                    o.Chiave2("AS_ANL_LIN_CD_SI_FSO_RAU_" + s + "=", f->AlfaU);
                    o.Chiave2("AS_ANL_LIN_CD_SI_FSO_MD_" + s + "=", DuttilitaRichiesta(q, d.TC, T1));
                }
                o.ChiaveFlag("REGOL_IN_ALTEZZA=", d.X.Regolare && d.Y.Regolare);
                omessi.push_back("SCHEMA_STATICO_TS1_TS3_X, SCHEMA_STATICO_TS1_TS3_Y, REGOL_IN_PIANTA: lo schema "
                                 "statico e la regolarità in pianta non sono nei dati del fattore di struttura");
            } else {
                for (const char* k : {"AS_ANL_LIN_CD_SI_FSO_KR=0", "AS_ANL_LIN_CD_SI_FSO_Q0_X=0",
                                      "AS_ANL_LIN_CD_SI_FSO_RAU_X=0", "AS_ANL_LIN_CD_SI_FSO_MD_X=0",
                                      "AS_ANL_LIN_CD_SI_FSO_Q0_Y=0", "AS_ANL_LIN_CD_SI_FSO_RAU_Y=0",
                                      "AS_ANL_LIN_CD_SI_FSO_MD_Y=0", "REGOL_IN_PIANTA=0", "REGOL_IN_ALTEZZA=0"})
                    o.Testo(k);
            }
            o.Chiave2("AS_ANL_LIN_CD_SI_FSV_QV=", d.qV);
            o.Chiave2("AS_ANL_LIN_CD_SI_FSV_MVD=", 1.0);
        }
    }
    o.ChiaveInt("AS_ANL_LIN_TIPO_ANALISI=", d.Dinamica ? 2 : 1);
    // Static analysis writes periods, C1 and lambda; dynamic analysis writes the summed modal
    // masses. The combination factors are 1.00, 0.30 and 0.30 in both, under different keys.
    if (!d.Dinamica) {
        o.Chiave2("AS_ANL_LIN_ST_T1X=", d.T1x);
        o.Chiave2("AS_ANL_LIN_ST_T1Y=", d.T1y);
        o.Chiave2("AS_ANL_LIN_ST_ED_C1=", d.C1);
        o.Chiave2("AS_ANL_LIN_ST_ED_LAMBDA=", LambdaStatica(d));
        o.Chiave2("AS_ANL_LIN_ST_COEFF_COMB1=", 1.00);
        o.Chiave2("AS_ANL_LIN_ST_COEFF_COMB2=", 0.30);
        o.Chiave2("AS_ANL_LIN_ST_COEFF_COMB3=", 0.30);
    } else {
        o.Testo("AS_ANL_LIN_DN_TIPO_ANALISI_LD=1");
        o.Chiave2("AS_ANL_LIN_DN_MASSA_ECCX=", d.MassaX);
        o.Chiave2("AS_ANL_LIN_DN_MASSA_ECCY=", d.MassaY);
        o.Chiave2("AS_ANL_LIN_DN_COEFF_COMB1=", 1.00);
        o.Chiave2("AS_ANL_LIN_DN_COEFF_COMB2=", 0.30);
        o.Chiave2("AS_ANL_LIN_DN_COEFF_COMB3=", 0.30);
    }
}

// Adds one plinth to the two flags and never clears them, so calls can be chained. A type of 0 or
// less means no plinth. A plinth on piles sets both flags. A type number beyond the catalogue
// still counts as shallow, but its piles are not looked up.
void SegnaPlintoPresente(const nubrel::TInputMovra& m, int tipo, bool& superficiali, bool& profonde)
{
    if (tipo <= 0)
        return;
    superficiali = true;
    if (tipo <= m.EditorTipologiePlinti.numTipi()) {
        const auto& t = m.EditorTipologiePlinti.getTipo(tipo);
        profonde = profonde || (t.Tipo == 1 && t.NumPali > 0);
    }
}

// Clears both flags, then walks the places where the model can hold a foundation: grid lines,
// nodes, members and floor panels. Levels start at 0 and elements at 1.
void FondazioniPresenti(const nubrel::TInputMovra& m, bool& superficiali, bool& profonde)
{
    superficiali = profonde = false;
    const auto plinto = [&](int tipo) { SegnaPlintoPresente(m, tipo, superficiali, profonde); };
    for (int s = 0; s <= m.Plinti.getNumPiani(); ++s)
        for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
            plinto(m.Plinti.getPlinto(f, s).Tipo);
    for (int s = 0; s <= m.GestioneNodi.numPiani(); ++s)
        for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n)
            plinto(m.GestioneNodi.getNodo(s, n).TipoPlinto);
    for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const auto& e = m.GestioneAste.Elem(s, n);
            const int sez = e.Asta.Sezione;
            // The section number is checked against the catalogue before it is used to ask for its
            // kind; 0 means no section. The member may carry a plinth as well, so the walk goes on
            // to it in either case.
            if (sez > 0 && sez <= m.EditorTipologie.numTipologie() && m.EditorTipologie.eFondazione(sez))
                superficiali = true;
            plinto(e.Plinti.TipoPlinto);
        }
    for (int s = 0; s <= m.SolaiPlatee.numPiani(); ++s)
        for (int n = 1; n <= m.SolaiPlatee.numElementi(s); ++n) {
            const auto p = m.SolaiPlatee.getMaglia(n, s);
            if (p.PlateaFondazione != 0)
                superficiali = true;
            plinto(p.Plinti.TipoPlinto);
        }
}

// Tells whether a recorded span is longer than 2000 cm. Exactly 2000 does not count. Reading stops
// at the first one found, and a missing file gives false.
bool CampateLungheNeiRecord()
{
    std::error_code ec;
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Campate"), ec))
        return false;
    auto c = std::make_unique<checkdata::TCampata>();
    checkdata::TCampata::FileApri(false);
    bool lunga = false;
    for (int64_t i = 0; i < checkdata::TCampata::FileSize() && !lunga; ++i) {
        c->FileRead(i, true);
        lunga = c->Luce > 2000;
    }
    checkdata::TCampata::FileChiudi();
    return lunga;
}

// Looks for the first long cantilever and returns a text naming it, or an empty string.
// ScriviElementiASbalzo turns that into a flag, so emptiness is what carries the answer.
std::string SbalzoLungoNeiRecord(const nubrel::TInputMovra& modello)
{
    std::error_code ec;
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Campate"), ec))
        return {};
    auto c = std::make_unique<checkdata::TCampata>();
    checkdata::TCampata::FileApri(false);
    std::string trovato;
    for (int64_t i = 0; i < checkdata::TCampata::FileSize() && trovato.empty(); ++i) {
        c->FileRead(i, true);
        // Comparing the two ends with != asks for exactly one free end: a span with both ends
        // free, or with both held, is not taken even if it is marked as a cantilever.
        if (c->Mensola && c->Luce > SbalzoLungo &&
            EstremoLibero(modello, c->Piano, c->Ni) != EstremoLibero(modello, c->Piano, c->Nf))
            trovato = "campata a sbalzo " + std::to_string(c->Ni) + "-" + std::to_string(c->Nf) + " del piano " +
                      std::to_string(c->Piano) + " di " + std::to_string(std::lround(c->Luce)) + " cm";
    }
    checkdata::TCampata::FileChiudi();
    return trovato;
}

// Deepest foundation plane, in centimetres, among the beams, the slabs and the plinths in the
// records. It starts from 0, so negative depths have no effect and a project without foundation
// results gives 0.
double ProfonditaFondazioniNeiRecord(const nubrel::TInputMovra& modello)
{
    double d = 0;
    const auto prendi = [&d](double v) {
        if (std::isfinite(v))
            d = std::max(d, v);
    };
    record::PerOgniCampataRegistrata([&](const checkdata::TCampata& c) {
        if (c.FormaTipo() != vantor2::TFormaTipologia::Fondazione)
            return;
        const auto b = c.Mat_CA.PortFond(0);
        // There are four result entries, and one is read after its own flag says it was run; the
        // others would hold no meaningful depth. The slabs below follow the same rule.
        for (int k = 0; k < 4; ++k)
            if (b.EseguitoEntry(k))
                prendi(b.Get<float>(checkdata::TCampataPortFondAx::Off(k) + record::ProfPosaEntryTrave));
    });
    record::PerOgniPlateaRegistrata([&](const checkdata::TPLatea& p) {
        const checkdata::TPLateaPortFondAx b(p.data() + checkdata::TPLatea::PortFondSlu);
        for (int k = 0; k < 4; ++k)
            if (b.EseguitoEntry(k))
                prendi(b.Get<float>(checkdata::TPLateaPortFondAx::Off(k) + record::ProfPosaEntryPlatea));
    });
    std::error_code ec;
    if (const auto nome = checkdata::NomeFileLavoro(".Plinti"); std::filesystem::exists(nome, ec)) {
        // The plinth check takes its foundation plane a cap's height below
        // the plinth's top (the strata column's ground level).
        vantor::TFlussoFile f(nome, vantor::TFlussoFile::Modo::Leggi);
        // The whole-number division drops an incomplete record at the end of the file, so each
        // read below stays within it.
        const int64_t n = f.Dimensione() / static_cast<int64_t>(checkdata::plinto::Dimensione);
        std::vector<uint8_t> r(checkdata::plinto::Dimensione);
        for (int64_t i = 0; i < n; ++i) {
            f.LeggiBytes(r.data(), r.size());
            // A record whose first block starts with a zero byte is passed over, as its check was
            // not run.
            if (r[checkdata::plinto::Blocchi[0]] == 0)
                continue;
            int32_t tipo = 0;
            // The number is copied out byte by byte with memcpy because its place in the raw
            // record need not be aligned for an int32_t.
            std::memcpy(&tipo, r.data() + record::PlintoNumeroTipologia, sizeof tipo);
            if (tipo >= 1 && tipo <= modello.EditorTipologiePlinti.numTipi())
                prendi(modello.EditorTipologiePlinti.getTipo(tipo).H);
        }
    }
    return d;
}

// Writes the snow keys, or just the flag 0 when the floors carry no snow or the zone lies outside
// 0 to 3. The model counts zones from 0 and the filing from 1, so zone 2 is written as 3.
void ScriviAzioneNeve(const nubrel::TInputMovra& modello, bool neveSuiPiani, TRigheDorarCA& out)
{
    const nubrel::TNeve& n = modello.Neve;
    const bool considerata = neveSuiPiani && n.Zona >= 0 && n.Zona <= 3;
    out.ChiaveFlag("AZ_NEVE_CONSIDERATA=", considerata);
    if (!considerata)
        return;
    out.ChiaveInt("AZ_NEVE_ZONA_GEO=", n.Zona + 1);
    out.ChiaveInt("AZ_NEVE_ZONA_TOPO=", n.Esposizione);
    // The exposure class is tested before CoeffEsposizioneDM2008 is called; outside 1 to 3 the
    // coefficient is written as 0.00.
    out.Chiave2("AZ_NEVE_CE=", n.Esposizione >= 1 && n.Esposizione <= 3 ? neve::CoeffEsposizioneDM2008(n.Esposizione)
                                                                        : 0.0);
    out.Chiave2("AZ_NEVE_CT=", n.CoeffTermico);
    out.Chiave2("AZ_NEVE_QSK=", neve::CalcQsk_dm08(n.Zona, n.Quota) / 100);
    out.ChiaveInt("AZ_NEVE_TIPO_COPERTURA=", n.TipoCoperturaNTC);
    // Writes slope and shape coefficient of one pitch. With NeveImpedita set the coefficient is
    // 0.80 whatever the slope; otherwise it follows from the angle. The second pitch appears just
    // for roof type 2.
    const auto falda = [&](const char* k, float alfa) {
        out.Chiave2(std::string("AZ_NEVE_FALDA") + k + "_INCLINAZ=", alfa);
        out.Chiave2(std::string("AZ_NEVE_FALDA") + k + "_COEFF=", n.NeveImpedita ? 0.80 : neve::CoeffForma1(alfa));
    };
    falda("1", n.Alfa1);
    if (n.TipoCoperturaNTC == 2)
        falda("2", n.Alfa2);
    // The combination factors change above an altitude of 1000; a site at exactly 1000 still takes
    // the lower set, 0.50, 0.20 and 0.00.
    const bool alta = n.Quota > 1000;
    out.Chiave2("AZ_NEVE_PSI_0=", alta ? 0.70 : 0.50);
    out.Chiave2("AZ_NEVE_PSI_1=", alta ? 0.50 : 0.20);
    out.Chiave2("AZ_NEVE_PSI_2=", alta ? 0.20 : 0.00);
}

// Counts how often a wind action loads an element or a wall. An element loaded by two wind actions
// counts twice. ScriviAzioneVento needs to know whether the count is above zero.
int ContaAssegnazioniVento(const nubrel::TInputMovra& modello)
{
    const auto& az = modello.DatiGenModello.StrutturaDatiGenerali.Azioni;
    std::vector<int> vento;
    // Collects the numbers of the user actions of type 4, counting from 1. The bound protects the
    // array if the model declares more actions than it can hold.
    for (int a = 1; a <= std::min<int>(az.NumAzioniUtente, nubrel::MaxAzioniUtente); ++a)
        if (az.Tipi[a] == 4)
            vento.push_back(a);
    const auto carica = [&](const vantor::TArrayChk<nubrel::TCarDist, 1, nubrel::MaxAzioniUtente>& c) {
        int k = 0;
        for (const int a : vento) {
            const auto& q = c[a];
            // One component other than zero, local or global, is enough for the action to count
            // once on this element.
            if (q.QxLoc != 0 || q.QxGlob != 0 || q.QyLoc != 0 || q.QyGlob != 0 || q.QzLoc != 0 || q.QzGlob != 0)
                ++k;
        }
        return k;
    };
    int n = 0;
    for (int s = 0; s <= modello.Carichi.numPiani(); ++s)
        for (int k = 1; k <= modello.Carichi.numElementi(s); ++k)
            n += carica(modello.Carichi.getCarico(k, s).CarUtente);
    for (int s = 0; s <= modello.Muri.numPiani(); ++s)
        for (int k = 1; k <= modello.Muri.numElementi(s); ++k)
            n += carica(modello.Muri.getMuro(k, s).CarUtente);
    return n;
}

// Wind counts as considered when it is both assigned to something and has a zone of at least 1. If
// either is missing, the flag 0 is the sole line written.
void ScriviAzioneVento(const nubrel::TInputMovra& modello, int assegnazioni, TRigheDorarCA& out)
{
    const nubrel::TVento& v = modello.Vento;
    const bool considerata = assegnazioni > 0 && v.Zona >= 1;
    out.ChiaveFlag("AZ_VENTO_CONSIDERATA=", considerata);
    if (!considerata)
        return;
    out.ChiaveInt("AZ_VENTO_ZONA_GEO=", v.Zona);
    out.ChiaveInt("AZ_VENTO_CAT_ESPOSIZ=", v.CategoriaEsposizione);
    out.ChiaveInt("AZ_VENTO_CLASSE_RUGOS_TERR=", v.ClasseRugosita);
    out.Chiave2("AZ_VENTO_DISTANZA=", v.DistanzaCosta);
    out.Chiave2("AZ_VENTO_VB=", v.vb);
    out.Chiave2("AZ_VENTO_CT=", v.ct);
    out.Chiave2("AZ_VENTO_CE_MAX=", v.ce);
    double cpMax = 0, cpMin = 0;
    // The declared number of pressures is held within the array, so a wrong count cannot read past
    // its end.
    const int np = std::clamp<int>(v.NumPressioni, 0, nubrel::TVento::MaxPressioni);
    for (int i = 1; i <= np; ++i) {
        // The first coefficient seeds both extremes. Starting from 0 would be wrong for suction
        // alone: -0.4 and -0.8 have to give a maximum of -0.40 and a minimum of -0.80. Without
        // pressures both stay 0.
        cpMax = i == 1 ? v.cp[i] : std::max<double>(cpMax, v.cp[i]);
        cpMin = i == 1 ? v.cp[i] : std::min<double>(cpMin, v.cp[i]);
    }
    out.Chiave2("AZ_VENTO_CP_MAX=", cpMax);
    out.Chiave2("AZ_VENTO_CP_MIN=", cpMin);
    out.Chiave2("AZ_VENTO_CD=", v.cd);
    out.Testo("AZ_VENTO_VER_SPECIF=0");
    out.Chiave2("AZ_VENTO_QB=", v.qb);
    out.Testo("AZ_VENTO_INTER_VENTO_STRUTT=0");
    out.Chiave2("AZ_VENTO_PSI_0=", 0.60);
    out.Chiave2("AZ_VENTO_PSI_1=", 0.20);
    out.Chiave2("AZ_VENTO_PSI_2=", 0.00);
}

// Returns the number of one of the two sides, or 0 when neither has a checked height above zero.
// Sides count from 1 and the array from 0, hence the subtraction.
int ScegliLatoGiunto(const TDatiGiunti& g, int a, int b)
{
    const auto& A = g.Lati[static_cast<std::size_t>(a - 1)];
    const auto& B = g.Lati[static_cast<std::size_t>(b - 1)];
    // A joint of no width with a displacement across it has the largest
    // ratio of all.
    const auto rapporto = [](const checks::TVerificaSLD_Martellamento& m) {
        if (m.SpesGiunto > 0)
            return static_cast<double>(m.STot) / m.SpesGiunto;
        return m.STot > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    };
    if (A.QuotaVer > 0 && B.QuotaVer > 0)
        return rapporto(B) <= rapporto(A) ? b : a;
    if (A.QuotaVer > 0)
        return a;
    if (B.QuotaVer > 0)
        return b;
    return 0;
}

// Sides 1 and 2 compete for the X joint, sides 3 and 4 for the Y joint. Without pounding both
// choices are 0, and the keys are still written, with zeros.
void ScriviGiunti(const TDatiGiunti& g, TRigheDorarCA& out)
{
    out.ChiaveFlag("MARTELLAMENTO=", g.Martellamento);
    const int latoX = g.Martellamento ? ScegliLatoGiunto(g, 1, 2) : 0;
    const int latoY = g.Martellamento ? ScegliLatoGiunto(g, 3, 4) : 0;
    // Valid for sides from 1 up: 0 would wrap round to a huge index. The callers below therefore
    // test l > 0 before they use it.
    const auto lato = [&g](int l) -> const checks::TVerificaSLD_Martellamento& {
        return g.Lati[static_cast<std::size_t>(l - 1)];
    };
    const auto direzione = [&](const char* d, const char* orientazione, int l, double posX, double posY) {
        const std::string n = d;
        out.ChiaveFlag("GIUNTO_DIR" + n + "=", l > 0);
        out.Testo("GIUNTO_ORIENTAZIONE_" + n + "=" + orientazione);
        out.Chiave2("GIUNTO_DISTANZA_" + n + "=", l > 0 ? CmAm(lato(l).SpesGiunto) : 0.0);
        out.Chiave2("GIUNTO_QUOTA_" + n + "=", l > 0 ? CmAm(lato(l).QuotaVer) : 0.0);
        out.Chiave2("GIUNTO_DISLIVELLO_" + n + "=", l > 0 ? CmAm(g.DislivelloFond[static_cast<std::size_t>(l - 1)]) : 0.0);
        out.Chiave2("GIUNTO_POSX_" + n + "=", l > 0 ? CmAm(posX) : 0.0);
        out.Chiave2("GIUNTO_POSY_" + n + "=", l > 0 ? CmAm(posY) : 0.0);
    };
    direzione("X", "0", latoX, g.XMax, (g.YMin + g.YMax) / 2);
    direzione("Y", "90", latoY, (g.XMin + g.XMax) / 2, g.YMax);
}

void ScriviProfonditaFondazioni(double profondita, TRigheDorarCA& out) { out.Chiave2("PROF_FOND=", CmAm(profondita)); }

void ScriviFondazioniPresenti(bool superficiali, bool profonde, TRigheDorarCA& out)
{
    out.ChiaveFlag("FOND_SUP_PRESENTI=", superficiali);
    out.ChiaveFlag("FOND_PRO_PRESENTI=", profonde);
}

void ScriviElementiASbalzo(const std::string& sbalzo, TRigheDorarCA& out)
{
    out.ChiaveFlag("ELEM_SBALZO=", !sbalzo.empty());
}

void ScriviLunghezzaCampate(bool campateLunghe, TRigheDorarCA& out) { out.ChiaveFlag("LUNGH_CAMPATE=", campateLunghe); }

// The text describes the element found; the file gets just whether there is one.
void ScriviElementiInFalso(const std::string& elemento, TRigheDorarCA& out)
{
    out.ChiaveFlag("ELEM_STRUTT_IN_FALSO=", !elemento.empty());
}

// A temperature difference of exactly 0 means the action is not considered, and the flag is then
// the single line. Otherwise the difference is rounded to a whole number: -15.6 becomes -16.
void ScriviAzioneTermica(double deltaTu, TRigheDorarCA& out)
{
    out.ChiaveFlag("AZ_TEMP_CONSIDERATA=", deltaTu != 0);
    if (deltaTu == 0)
        return;
    out.ChiaveInt("AZ_TEMP_DELTA_TU=", static_cast<long long>(std::lround(deltaTu)));
    out.Testo("AZ_TEMP_FOND=0");
    out.Chiave2("AZ_TEMP_PSI_0=", 0.60);
    out.Chiave2("AZ_TEMP_PSI_1=", 0.50);
    out.Chiave2("AZ_TEMP_PSI_2=", 0.00);
}

// Counts the levels above the ground that hold at least one node. With levels 1 to 4 and level 3
// empty the result is 3.
int ContaImpalcati(const nubrel::TInputMovra& modello)
{
    int n = 0;
    for (int s = 1; s <= modello.GestioneNodi.numPiani(); ++s)
        if (modello.GestioneNodi.numElementi(s) > 0)
            ++n;
    return n;
}

// Writes the whole seismic file in its fixed order of keys and returns the lines without saving
// them. `omessi` is added to, not cleared, so the caller may pass a list that already holds notes.
TRigheDorarCA ScriviDatiSismici(const nubrel::TInputMovra& modello, const TDatiFileSismica& dati,
                                std::vector<std::string>& omessi)
{
    const auto& dg = Dg(modello);
    const auto& sito = dg.Sito;
    TRigheDorarCA o;
    o.Testo("STRUTTURA_MURATURA=0");
    // The municipality of the site comes first; the one in the heading is used when the site has
    // none.
    const std::string comune = !sito.Comune.empty() ? sito.Comune : dg.Intestazione.Comune;
    o.Testo("COMUNE=" + Troncato(comune, 37));
    o.Testo("LON=" + FmtDouble(sito.Longitudine));
    o.Testo("LAT=" + FmtDouble(sito.Latitudine));
    o.Testo("HLIV=" + FmtGen(sito.Altitudine));
    o.ChiaveInt("VN=", sito.VitaNominale);
    o.ChiaveFlag("SISMA_ATTIVO=", modello.DatiGenModello.zonaSismicaPerCalcolo() > 0);
    o.ChiaveInt("CLASSE_USO=", sito.ClasseUso);
    const int intervento = static_cast<int>(dg.Codici.TipoIntervento);
    o.ChiaveFlag("TIPO_INTERV_STRUTT=", intervento == 1 || intervento == 2);
    o.ChiaveInt("NUM_IMP_CMB=", dati.NumImpalcati);
    const int topo = sito.CategoriaTopografica;
    // Groups the topographic categories into the profile codes of the filing: 1 gives 1, 2 and 3
    // give 2, 4 gives 3, and other values give 0.
    o.ChiaveInt("INCL_PROFILO=", topo == 1 ? 1 : topo == 2 || topo == 3 ? 2 : topo == 4 ? 3 : 0);
    o.ChiaveInt("CAT_TOPO=", topo);
    o.ChiaveInt("CAT_STR=", sito.CategoriaSuolo);
    o.ChiaveFlag("TELAI_INCROCIATI=", dati.FiloCom > 0);
    ScriviProfonditaFondazioni(dati.ProfonditaFondazioni, o);
    o.ChiaveInt("AZ_SISMICA_VERT=", sito.ComponenteVerticale);
    // The model keeps the damping in per cent already.
    o.Chiave2("SMORZ_VISC_O=", sito.Smorzamento);
    o.Chiave2("SMORZ_VISC_V=", sito.Smorzamento);
    const double st = StFiling(topo);
    o.Chiave3("AMPL_TOPO_O=", st);
    o.Chiave3("AMPL_TOPO_V=", st);
    o.Chiave2("EP_ACC_GAMMA_RD_TR_CLN=", modello.DatiGenModello.getCodiceDuttilita() == 'A' ? 1.30 : 1.10);
    omessi.push_back("EP_ACC_GAMMA_RD: il fattore di sovraresistenza dell'acciaio da carpenteria non è esportato");
    ScriviSpettri(modello, o);
    ScriviFondazioniPresenti(dati.FondSuperficiali, dati.FondProfonde, o);
    ScriviElementiASbalzo(dati.SbalzoLungo, o);
    ScriviLunghezzaCampate(dati.CampateLunghe, o);
    ScriviElementiInFalso(dati.ElementoInFalso, o);
    ScriviGiunti(dati.Giunti, o);
    if (dati.Giunti.Martellamento && !dati.Giunti.HaNodi)
        omessi.push_back("GIUNTO_POSX_*, GIUNTO_POSY_*: manca il calcolo lineare, posizioni dei giunti scritte 0");
    // RigidoInPianta has three states: 1 is rigid, 0 is not, and a negative value means the checks
    // were not run. The last two both write 0, so the note in `omessi` is what tells them apart.
    o.ChiaveFlag("RIGID_IN_PIANTA=", dati.RigidoInPianta == 1);
    if (dati.RigidoInPianta < 0)
        omessi.push_back("RIGID_IN_PIANTA: i controlli globali della struttura non sono stati eseguiti (scritto 0)");
    omessi.push_back("RIDUZ_DI_RIGIDEZZA, PERC_RIDUZIONE: la riduzione di rigidezza non è esportata");
    const bool ap2 = static_cast<bool>(checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2);
    o.ChiaveFlag("APPROCCIO2=", ap2);
    // With the second approach alone one set is written, from the column without the first
    // approach. Otherwise the structural and the geotechnical set of the first approach are both
    // written, with equal figures under different prefixes.
    if (ap2) {
        ScriviCoefficientiParziali("SLU_AP2", false, o);
    } else {
        ScriviCoefficientiParziali("SLU_ST_AP1", true, o);
        ScriviCoefficientiParziali("SLU_GEO_AP1", true, o);
    }
    const auto& slv = sito.Pericolosita[3];
    double ssSlv = 1, ccSlv = 1;
    nubrel::CoefficientiSuolo(sito.CategoriaSuolo, slv.ag, slv.F0, slv.TcStar, ssSlv, ccSlv);
    // Peak acceleration at the surface for SLV, which is slot 3: 0.2 with a soil factor of 1.2 and
    // a topographic factor of 1.4 gives 0.336, written as 0.34. The same figure goes out as demand
    // and as capacity, in line with the ratio of 1.00 below.
    const double pga = slv.ag * ssSlv * st;
    o.Chiave2("DOMANDA_SISMICA_PGA=", pga);
    o.Chiave2("CP_PGA_CL=", pga);
    o.Chiave2("CP_ALFA_L=", 1.0);
    ScriviVerificheConsiderate(dati.Verifiche, o);
    omessi.push_back("CP_FSU_ST_RFT, CP_FSU_EQ_RFT: dal riepilogo delle verifiche, che tiene la portanza di plinti e "
                     "pali, non lo scorrimento dei plinti né la portanza di platee e travi di fondazione");
    omessi.push_back("CP_FSE_EQ_DFT: i cedimenti allo SLD non sono nel riepilogo delle verifiche (scritto 100.00)");
    ScriviAzioneNeve(modello, dati.NeveSuiPiani, o);
    // The wind assignments are counted here from the model, whereas the presence of snow on the
    // floors arrives ready made in `dati`.
    ScriviAzioneVento(modello, ContaAssegnazioniVento(modello), o);
    ScriviAzioneTermica(sito.DeltaTu, o);
    ScriviDatiAnalisiLineare(dati.Analisi, o, omessi);
    ScriviSommePareti(dati.Pareti, o);
    return o;
}

} // namespace dorarca
