// Construction phases of lattice beams: the solver inputs of the two phases
// and the phase-1 check of the lattices.
#include "femprep/UPreparaDatiCalcolo_FasiPREM.h"
#include "femprep/UPreparaDatiCalcolo_Comune.h"

#include <algorithm>
#include <cmath>

#include "platform/corlin/Sef_utils.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace femprep {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using vantor::At;

namespace {

// Moduli of the steel lattice in phase 1 (daN/cm²).
constexpr double ESteel = 2100000.0;
constexpr double RapportoEG = 2.6;
// Isolators of phase 1 become elastic members with G = E / 2.3.
constexpr double RapportoEGIsolatore = 2.3;
// Condition codes of the phases.
constexpr uint8_t CodicePP = 1, CodiceQF1 = 2, CodiceFase2 = 16;

const vantor2::TSezione* TipoSezioneSef(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int sezione)
{
    if (sezione < 1 || sezione >= static_cast<int>(sef.Sezioni.size()))
        return nullptr;
    return Sezione(m, sef.Sezioni[static_cast<std::size_t>(sezione)].NumeroTipo);
}

// The PREM type of a 'Z' section that works alone in phase 1, or nullptr.
const nubrel::TTipoPREM* TipoPREMFase1(const nubrel::TInputMovra& m, const vantor2::TSezione& s)
{
    if (FormaTipologia(s.Forma) != TFormaTipologia::Prem)
        return nullptr;
    const nubrel::TTipoPREM* t = m.DatiGenModello.getTipoPREM(s.NumTipologiaPREM);
    return t != nullptr && t->NonAutoportante == 0 ? t : nullptr;
}

// The self-supporting lattice-girder type of a kind-3 section, or nullptr.
const nubrel::TTipoREP_BEAM* TipoREPFase1(const nubrel::TInputMovra& m, const vantor2::TSezione& s)
{
    if (s.TipoAstaREP_BEAM != 3 || !m.DatiGenModello.get_AutoPortante(s.NumTipologiaREP_BEAM))
        return nullptr;
    return m.DatiGenModello.getTipoREP_BEAM(s.NumTipologiaREP_BEAM);
}

// Position of the first condition of a code, 0 when none.
int PosizioneCodice(const corlin::TSefInput& sef, uint8_t codice)
{
    for (int k = 1; k <= sef.NumAzioni(); ++k)
        if (sef.Azioni[static_cast<std::size_t>(k)].Tipo == codice)
            return k;
    return 0;
}

// A model member seen from one of its solver members: where the solver
// member's two ends lie along the model member (0 start, 1 end) and whether
// each is one of the model member's own ends.
struct TPosizioneTratto {
    double tI = 0, tJ = 1;
    bool estremoI = false, estremoJ = false; // coincides with the model member's start (I) / end (J) node
    bool inizioI = true;                     // the solver member's node I lies at the model member's start
};

TPosizioneTratto PosizioneTratto(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                 const corlin::TSefAsta& a, const nubrel::TAstaMovra& am)
{
    TPosizioneTratto r;
    const nubrel::TNodo A = m.GestioneNodi.getNodo(am.Piano1, am.Filo1);
    const nubrel::TNodo B = m.GestioneNodi.getNodo(am.Piano2, am.Filo2);
    const double dx = B.X - A.X, dy = B.Y - A.Y, dz = B.Z - A.Z;
    const double L2 = dx * dx + dy * dy + dz * dz;
    auto t = [&](const corlin::TSefNodo& p) {
        return L2 > 0 ? ((p.X - A.X) * dx + (p.Y - A.Y) * dy + (p.Z - A.Z) * dz) / L2 : 0.0;
    };
    auto vicino = [](const corlin::TSefNodo& p, const nubrel::TNodo& q) {
        return std::hypot(p.X - q.X, p.Y - q.Y, p.Z - q.Z) <= 1.0;
    };
    const corlin::TSefNodo& I = At(sef.Nodi, a.NodoI);
    const corlin::TSefNodo& J = At(sef.Nodi, a.NodoJ);
    r.tI = t(I);
    r.tJ = t(J);
    r.inizioI = r.tI <= r.tJ;
    // estremoI / estremoJ: the solver member's ends that are the model
    // member's own start and end, whatever their order.
    r.estremoI = vicino(I, A) || vicino(J, A);
    r.estremoJ = vicino(I, B) || vicino(J, B);
    return r;
}

double InterpolaTrattoPREM(double a, double b, double t)
{
    return a + (b - a) * std::clamp(t, 0.0, 1.0);
}

// Sets the vertical load of a condition at the solver member's two ends
// from the model member's start and end values.
void CaricoVerticale(corlin::TSefAsta& a, int condizione, const TPosizioneTratto& p, double qIni, double qFin)
{
    if (condizione <= 0)
        return;
    auto& c = At(a.CarichiGlobali, condizione);
    c.Zi = InterpolaTrattoPREM(qIni, qFin, p.tI);
    c.Zf = InterpolaTrattoPREM(qIni, qFin, p.tJ);
}

// Phase 1 removes the rigid floors: the steel lattices alone would be
// locked by them. Masters of kind 0 go, the rest are renumbered.
void RimuoviImpalcatiRigidi(corlin::TSefInput& sef)
{
    std::vector<int32_t> nuovo(sef.Master.size(), 0);
    corlin::TSefVetNodiMaster tenuti(1);
    for (int32_t k = 1; k <= sef.NumMaster && k < static_cast<int32_t>(sef.Master.size()); ++k) {
        if (sef.Master[static_cast<std::size_t>(k)].Tipo == 0)
            continue;
        tenuti.push_back(sef.Master[static_cast<std::size_t>(k)]);
        nuovo[static_cast<std::size_t>(k)] = static_cast<int32_t>(tenuti.size()) - 1;
    }
    auto rinumera = [&](int32_t& x) {
        x = x > 0 && x < static_cast<int32_t>(nuovo.size()) ? nuovo[static_cast<std::size_t>(x)] : 0;
    };
    for (auto& n : sef.Nodi)
        rinumera(n.Master);
    for (auto& mm : tenuti)
        rinumera(mm.Dipende);
    if (!sef.Master.empty())
        tenuti[0] = sef.Master[0];
    sef.Master = std::move(tenuti);
    sef.NumMaster = static_cast<int32_t>(sef.Master.size()) - 1;
}

bool NodoConPilastro(const corlin::TSefInput& sef, int32_t nodo)
{
    for (int32_t k = 1; k <= sef.NumAste; ++k) {
        const auto& a = sef.Aste[static_cast<std::size_t>(k)];
        if (a.Pilastro && (a.NodoI == nodo || a.NodoJ == nodo))
            return true;
    }
    return false;
}

// Hinges of a lattice beam in phase 1: set on both ends of the model member
// (the outer ends of its chain of pieces when it is split at free nodes),
// except at an end where a wall of the beam's wall group stands.
void SvincoliFase1(const nubrel::TInputMovra& m, corlin::TSefAsta& a, const TPosizioneTratto& p, int piano, int num,
                   const nubrel::TAstaMovra& am)
{
    const nubrel::TVetPiano_Num catena = m.GestioneAste.getTrattiAsta_IdLoc(piano, num);
    auto esterno = [&](int pianoNodo, int nodo) {
        if (catena.size() <= 2)
            return true;
        const auto& f = catena.front();
        const auto& b = catena.back();
        return (f.Piano == pianoNodo && f.Num == nodo) || (b.Piano == pianoNodo && b.Num == nodo);
    };
    const int gruppo = m.GestioneAste.getGruppoMuri(piano, num);
    auto suMuro = [&](int filo) { return gruppo > 0 && m.GestioneAste.VerificaPresenzaGruppoFilo(gruppo, piano, filo); };
    const bool cerniera1 = p.estremoI && esterno(am.Piano1, am.Filo1) && !suMuro(am.Filo1);
    const bool cerniera2 = p.estremoJ && esterno(am.Piano2, am.Filo2) && !suMuro(am.Filo2);
    // Which solver end sits at the model member's start.
    const bool inizioSuI = p.inizioI;
    const bool cernieraI = inizioSuI ? cerniera1 : cerniera2;
    const bool cernieraJ = inizioSuI ? cerniera2 : cerniera1;
    // Release bits 1, 2 at a start (rotations about y and z), 0, 1, 2 at an
    // end (torsion too): the freedoms 4, 5 and 3, 4, 5 of the member.
    if (cernieraI) {
        a.VincInt.Ini(4) = 0;
        a.VincInt.Ini(5) = 0;
    }
    if (cernieraJ) {
        a.VincInt.Fin(3) = 0;
        a.VincInt.Fin(4) = 0;
        a.VincInt.Fin(5) = 0;
    }
}

// Runs f(member, storey, number, model member) over the solver members of
// the lattice beams whose first phase is followed; false when there is none.
template <class F>
bool PerAstePREMFase1(const nubrel::TInputMovra& m, corlin::TSefInput& sef, F f)
{
    bool trovata = false;
    for (int32_t k = 1; k <= sef.NumAste; ++k) {
        auto& a = sef.Aste[static_cast<std::size_t>(k)];
        if (a.AstaModello <= 0 || !SezionePREMFase1(m, sef, a.Sezione))
            continue;
        int piano, num;
        nubrel::TAstaMovra am;
        m.GestioneAste.getAstaGlob(a.AstaModello, piano, num, am);
        f(a, piano, num, am);
        trovata = true;
    }
    return trovata;
}

bool Fase2(const corlin::TSefInput& base, corlin::TPlot3DDatiGr& plot, corlin::TSefInput& sef,
           const nubrel::TInputMovra& m)
{
    corlin::TSefAzione az;
    az.Tipo = CodiceFase2;
    az.Flag = 0;
    sef.Azioni.push_back(az);
    corlin::addAzione(nubrel::getDescrTipoAzione(CodiceFase2), false, plot);
    const int nuova = sef.NumAzioni();
    corlin::copiaSefInput_ridimensionaVettoriCarichi(sef, sef, nuova);
    const int posPP = PosizioneCodice(base, CodicePP);
    return PerAstePREMFase1(m, sef, [&](corlin::TSefAsta& a, int piano, int num, const nubrel::TAstaMovra& am) {
        float q1i, q1f, q2i, q2f;
        m.GestioneAste.getCaricoDaPianta_PREM(piano, num, q1i, q1f, q2i, q2f);
        const TPosizioneTratto p = PosizioneTratto(m, sef, a, am);
        CaricoVerticale(a, posPP, p, q2i / 100.0, q2f / 100.0);
        CaricoVerticale(a, nuova, p, q1i / 100.0, q1f / 100.0);
    });
}

bool Fase1(corlin::TPlot3DDatiGr& plot, corlin::TSefInput& sef, const nubrel::TInputMovra& m)
{
    sef.TipoAnalisiH = 1;
    sef.TipoAnalisiV = 1;
    sef.Azioni.assign(1, corlin::TSefAzione{});
    corlin::TSefAzione pp;
    pp.Tipo = CodicePP;
    sef.Azioni.push_back(pp);
    corlin::TSefAzione qf1;
    qf1.Tipo = CodiceQF1;
    sef.Azioni.push_back(qf1);
    plot.Azioni.assign(1, corlin::TPlot3DAzione{});
    corlin::addAzione("PP", true, plot);
    corlin::addAzione("QF1", true, plot);
    corlin::copiaSefInput_ridimensionaVettoriCarichi(sef, sef, 0);

    for (int s = 1; s <= sef.NumSezioni && s < static_cast<int>(sef.Sezioni.size()); ++s)
        if (SezionePREMFase1(m, sef, s)) {
            auto& z = sef.Sezioni[static_cast<std::size_t>(s)];
            z.E = ESteel;
            z.G = ESteel / RapportoEG;
        }

    RimuoviImpalcatiRigidi(sef);

    const bool applica = PerAstePREMFase1(m, sef, [&](corlin::TSefAsta& a, int piano, int num, const nubrel::TAstaMovra& am) {
        const TPosizioneTratto p = PosizioneTratto(m, sef, a, am);
        SvincoliFase1(m, a, p, piano, num, am);
        // A cantilever is propped while the slab is cast: its ends that no
        // column carries are held fully.
        if (m.GestioneAste.eMensola(piano, num))
            for (const int32_t nodo : {a.NodoI, a.NodoJ})
                if (!NodoConPilastro(sef, nodo))
                    At(sef.Nodi, nodo).Vincoli = {1, 1, 1, 1, 1, 1};
        const double w = m.GestioneAste.getPesoProprio(piano, num) / 100.0;
        float q1i, q1f, q2i, q2f;
        m.GestioneAste.getCaricoDaPianta_PREM(piano, num, q1i, q1f, q2i, q2f);
        CaricoVerticale(a, 1, p, -w, -w);
        CaricoVerticale(a, 2, p, q1i / 100.0, q1f / 100.0);
    });
    if (!applica)
        return false;

    // Isolators become elastic members with the axial stiffness of the
    // device: a phase-1 run has no seismic action for them to work in.
    for (int32_t k = 1; k <= sef.NumAste; ++k) {
        auto& a = sef.Aste[static_cast<std::size_t>(k)];
        if (a.Tipo != 3 && a.Tipo != 4)
            continue;
        corlin::TSefSezione z = At(sef.Sezioni, a.Sezione);
        const double A = z.Geo[0];
        if (A == 0)
            throw vantor::EMovra("Situazione non prevista. Isolatore di area nulla");
        const double L = LunghezzaAsta(sef, k);
        // A device without its own axial stiffness works with its
        // section's E A / L, as the solver takes it.
        const double kv = z.Isolatore[2] != 0 ? z.Isolatore[2] : z.E * A / L;
        z.E = L * kv / A;
        z.G = z.E / RapportoEGIsolatore;
        // The device's sections carry no second moments: as a plain member
        // it would hold nothing sideways and leave the phase-1 model, which
        // has lost its rigid floors, a mechanism. The member gets the
        // bending stiffness that gives the device's own shear stiffness
        // between two fixed ends (12 E I / L^3 = k).
        if (z.E > 0) {
            z.Geo[2] = z.Isolatore[0] * L * L * L / (12 * z.E);
            z.Geo[3] = z.Isolatore[1] * L * L * L / (12 * z.E);
            if (z.Geo[4] == 0)
                z.Geo[4] = z.Geo[2] + z.Geo[3];
        }
        z.Isolatore = {0, 0, 0};
        sef.Sezioni.resize(static_cast<std::size_t>(sef.NumSezioni) + 1);
        sef.Sezioni.push_back(z);
        ++sef.NumSezioni;
        a.Tipo = 1;
        a.Sezione = sef.NumSezioni;
    }
    return true;
}

// The design moment of a station: 1.3 G + 1.5 G2 + 1.5 Q of the ordinary run.
double MomentoProgetto(const std::vector<corlin::TSollConciAsta>& d1, const std::vector<corlin::TSollConciAsta>& d2,
                       const std::vector<corlin::TSollConciAsta>& d3, int asta, int stazione)
{
    auto v = [&](const std::vector<corlin::TSollConciAsta>& d) {
        if (asta < 0 || asta >= static_cast<int>(d.size()))
            return 0.0;
        return d[static_cast<std::size_t>(asta)].at(static_cast<std::size_t>(stazione))[5];
    };
    return 1.3 * v(d1) + 1.5 * v(d2) + 1.5 * v(d3);
}

// The two heights that the phase-1 stiffness of a 'Z' section takes from its
// value slots by sub-kind (cm). They are that stiffness rule's own pair, not
// the section's parts (vantor2::PartiSezioneZ, which the drawing, the checks
// and the lattice-beam exchange read): the calculation keeps them as it has
// always taken them.
void AltezzeZ(const vantor2::TSezione& s, double& hA, double& hB)
{
    const auto& E = s.E;
    switch (s.SottoTipoZ) {
    case 0: hA = E[1]; hB = E[2]; break;
    case 1: hA = E[1]; hB = E[2] + E[3]; break;
    case 2: hA = E[1]; hB = E[2] + E[3] + E[2] + E[4]; break;
    default: hA = hB = 0; break;
    }
}

} // namespace

bool SezionePREMFase1(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef, int sezione)
{
    const vantor2::TSezione* s = TipoSezioneSef(modello, sef, sezione);
    if (s == nullptr)
        return false;
    return TipoPREMFase1(modello, *s) != nullptr || TipoREPFase1(modello, *s) != nullptr;
}

bool PreparaSefInputFasePREM(int Fase, const corlin::TSefInput& sefBase, const corlin::TPlot3DDatiGr& plotBase,
                             corlin::TPlot3DDatiGr& plotFase, corlin::TSefInput& sefFase,
                             const nubrel::TInputMovra& modello)
{
    corlin::copiaSefInput(sefBase, sefFase);
    corlin::CopiaDatiPlot(plotBase, plotFase);
    switch (Fase) {
    case 1: return Fase1(plotFase, sefFase, modello);
    case 2: return Fase2(sefBase, plotFase, sefFase, modello);
    default: return false;
    }
}

void VerificaTraviPREMFase1(const nubrel::TInputMovra& modello, const std::vector<corlin::TSollConciAsta>& diag1,
                            const std::vector<corlin::TSollConciAsta>& diag2,
                            const std::vector<corlin::TSollConciAsta>& diag3, corlin::TSefInput& sefFase1,
                            TVetPreparaDatiCalcoloErrori& errori)
{
    errori.clear();
    const auto& mat = modello.EditorMateriali;
    for (int32_t k = 1; k <= sefFase1.NumAste; ++k) {
        auto& a = sefFase1.Aste[static_cast<std::size_t>(k)];
        const vantor2::TSezione* s = TipoSezioneSef(modello, sefFase1, a.Sezione);
        if (s == nullptr)
            continue;
        const nubrel::TTipoPREM* tp = TipoPREMFase1(modello, *s);
        const nubrel::TTipoREP_BEAM* tr = tp == nullptr ? TipoREPFase1(modello, *s) : nullptr;
        if (tp == nullptr && tr == nullptr)
            continue;
        const int n = std::clamp<int>(a.Suddivisioni, 0, 19);
        const int mezzo = static_cast<int>(std::lround(n / 2.0));
        const double M0 = MomentoProgetto(diag1, diag2, diag3, k, 0) / 100.0;
        const double M1 = MomentoProgetto(diag1, diag2, diag3, k, mezzo) / 100.0;
        const double M2 = MomentoProgetto(diag1, diag2, diag3, k, n) / 100.0;
        bool insufficiente = false;
        if (tp != nullptr) {
            double hA, hB;
            AltezzeZ(*s, hA, hB);
            const vantor2::TMaterCls cls = s->NumMateriale >= 1 && s->NumMateriale <= vantor2::NumMaterialiPerTipo
                                               ? mat.Cls(s->NumMateriale)
                                               : vantor2::TMaterCls{};
            const vantor2::TMaterAcciaioArmature acc =
                s->NumMateriale2 >= 1 && s->NumMateriale2 <= vantor2::NumMaterialiPerTipo ? mat.AcciaioArm(s->NumMateriale2)
                                                                                          : vantor2::TMaterAcciaioArmature{};
            const double gamma = acc.GammaS > 0 ? acc.GammaS : 0.0;
            a.J1 = corlin::Jx_PREM(tp->Categoria, M0, M1, M2, hA * 10, hB * 10, tp->DiamCorrenteSup * 10.0,
                                   tp->DiamCorrenteInf * 10.0, cls.fck / 10.0, cls.fcd / 10.0, acc.fyk / 10.0,
                                   gamma > 0 ? acc.fyk / gamma / 10.0 : 0.0, cls.Ec / 10.0,
                                   tp->SpessoreFondello * 10.0, insufficiente);
        } else {
            int tipo = 0;
            switch (tr->Tipo) {
            case 0: tipo = 1; break;
            case 1: tipo = 2; break;
            case 2: continue;
            default: throw vantor::EMovra("Caso non previsto");
            }
            double b = 0, h = 0;
            LarghezzaAltezza(*s, b, h);
            // The lattice runs over the section's height: the cast part above
            // the base, and the base (precast height, mm).
            const double base = tr->AltezzaPrefabbricato / 10.0;
            const int nc = tr->NumMatCls >= 1 ? tr->NumMatCls : s->NumMateriale;
            const vantor2::TMaterCls cls =
                nc >= 1 && nc <= vantor2::NumMaterialiPerTipo ? mat.Cls(nc) : vantor2::TMaterCls{};
            const vantor2::TMaterAcciaioArmature acc = tr->NumMatAcciaio >= 1 && tr->NumMatAcciaio <= vantor2::NumMaterialiPerTipo
                                                           ? mat.AcciaioArm(tr->NumMatAcciaio)
                                                           : vantor2::TMaterAcciaioArmature{};
            // The material tables hold daN/cm²; the check takes N/mm².
            a.J1 = corlin::Jx_PREM(tipo, M0, M1, M2, (h - base) * 10, base * 10, tr->DiamCorrenteSup,
                                   tr->DiamCorrenteInf, cls.fck / 10.0, cls.fcd / 10.0, acc.fyk / 10.0,
                                   acc.fyd() / 10.0, cls.Ec / 10.0, tr->AltezzaPrefabbricato, insufficiente);
        }
        if (insufficiente)
            AggiungiErrore(TE_SezionePREMInsufficiente, errori, nullptr, static_cast<float>(a.AstaModello));
    }
}

} // namespace femprep
