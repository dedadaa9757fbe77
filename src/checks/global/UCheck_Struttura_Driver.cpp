// The global checks on a calculated model: the per-level data gathered
// from the solver input and its linear results, the storey outlines and the
// vertical continuity read from the model, and the driver.
//
// Storeys are cut just above the floor below them (5 cm), through the whole
// model (members and walls), so that the storey shear and the vertical load
// are those of every resisting element. The storey stiffness of the
// mass-and-stiffness criterion is that storey shear over the mean
// inter-storey drift of the same seismic condition: the solver's per-floor
// stiffnesses are those of a floor with the other floors free and would
// misjudge a building whose floors move together.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checks/existing/UTaglioEsistenti.h"
#include "checks/global/UCheck_Struttura.h"
#include "platform/corlin/Pga_duttili.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_vincoliinterni.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor/U_trovapoligonoesterno.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

using vantor::Matematica::confrS;

namespace {

// Axial force at the foot of a solver member under the gravity conditions
// (permanent, non-structural, variable times psi2), tension positive.
double CsSforzoGravita(corlin::TDatiCalcoloSEF& calc, int asta, int pG1, int pG2, int pQ, double psi2, bool alPiede)
{
    double n = 0;
    const auto somma = [&](int pos, double f) {
        if (pos <= 0)
            return;
        const auto d = calc.GetDiagAsta(asta, pos, 0, 0, nullptr, 1.0);
        const auto* in = calc.GetPSefInput();
        const auto& a = in->Aste.at(static_cast<std::size_t>(asta));
        const int nst = std::clamp<int>(a.Suddivisioni, 1, 19);
        // The foot is the end at the lower node.
        const bool piedeIniziale = in->Nodi.at(static_cast<std::size_t>(a.NodoI)).Z <=
                                   in->Nodi.at(static_cast<std::size_t>(a.NodoJ)).Z;
        const std::size_t k = (piedeIniziale == alPiede) ? 0 : static_cast<std::size_t>(nst);
        n += f * d[k][3];
    };
    somma(pG1, 1.0);
    somma(pG2, 1.0);
    somma(pQ, psi2);
    return n;
}

corlin::TForzeSezione CsTaglio(corlin::TDatiCalcoloSEF& calc, double z, int cond)
{
    if (cond <= 0)
        return {};
    const float zz = static_cast<float>(z);
    corlin::TOpzioniSelezione_SC o;
    o.Modo = 0; // the whole model
    return calc.getSectCutForce({0, 0, zz}, {100, 0, zz}, {0, 100, zz}, o, cond, 0);
}

} // namespace

TDatiLivelliStruttura RaccogliDatiLivelli(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc)
{
    TDatiLivelliStruttura d;
    const auto& dg = m.DatiGenModello;
    d.Normativa = dg.StrutturaDatiGenerali.Codici.Normativa;
    const corlin::TSefInput* in = calc.GetPSefInput();
    if (in == nullptr)
        return d;
    const int nl = std::max(0, in->NumPianiReali);
    const auto N = static_cast<std::size_t>(nl);
    d.Quota.assign(N, 0);
    d.Ingombro.assign(N, {});
    d.CentroGeometrico.assign(N, {});
    d.CentroRigidezze.assign(N, {});
    d.CentroMasse.assign(N, {});
    d.QuotaCentroMasse.assign(N, 0);
    d.Massa.assign(N, 0);
    d.MomentoPolareMassa.assign(N, 0);
    for (auto* v : {&d.TaglioX, &d.TaglioY, &d.DriftX, &d.DriftY, &d.RigX, &d.RigY, &d.RigRot})
        v->assign(N, 0);

    // Levels: boxes and geometric centres of their nodes; heights of the
    // floors from the nodes of the model's fixed lines (mesh nodes of the
    // walls belong to the level above and would skew a mean), a level of
    // walls alone at its highest row, as the preparation takes them.
    std::vector<int> conta(N, 0), contaModello(N, 0);
    std::vector<double> zModello(N, 0), zMax(N, -std::numeric_limits<double>::infinity());
    for (int i = 1; i <= in->NumNodi; ++i) {
        const auto& n = in->Nodi.at(static_cast<std::size_t>(i));
        if (n.PianoReale < 0 || n.PianoReale >= nl)
            continue;
        const auto k = static_cast<std::size_t>(n.PianoReale);
        d.CentroGeometrico[k].X += n.X;
        d.CentroGeometrico[k].Y += n.Y;
        zMax[k] = std::max(zMax[k], n.Z);
        ++conta[k];
        if (n.NodoModello > 0) {
            zModello[k] += n.Z;
            ++contaModello[k];
        }
    }
    for (std::size_t k = 0; k < N; ++k) {
        if (conta[k] == 0)
            continue;
        const corlin::TSefIngombro b = corlin::GetIngombroPR(*in, static_cast<int>(k));
        d.Ingombro[k] = {b.Min.X, b.Min.Y, b.Max.X, b.Max.Y};
        d.CentroGeometrico[k].X /= conta[k];
        d.CentroGeometrico[k].Y /= conta[k];
        d.Quota[k] = contaModello[k] > 0 ? zModello[k] / contaModello[k] : zMax[k];
    }

    // Floor masses and centres of the solver.
    // The solver lists the floors that move (those with a rigid-floor
    // master): each entry goes to the level of its master, or, without
    // masters, the entries follow the levels above the base.
    const auto piani = calc.GetRigidezzeEMassePiani(0);
    d.RigXPiano.assign(N, 0);
    d.RigYPiano.assign(N, 0);
    for (std::size_t j = 0; j < piani.size(); ++j) {
        const auto& q = piani[j];
        std::size_t k = piani.size() == N ? j : j + 1;
        if (q.Master > 0 && q.Master <= in->NumMaster) {
            const int l = in->Master.at(static_cast<std::size_t>(q.Master)).PianoReale;
            if (l >= 0)
                k = static_cast<std::size_t>(l);
        }
        if (k >= N)
            continue;
        d.Massa[k] = q.Massa;
        d.CentroMasse[k] = {q.CentroMasse.X, q.CentroMasse.Y};
        d.QuotaCentroMasse[k] = q.CentroMasse.Z;
        d.CentroRigidezze[k] = {q.CentroRigidezze.X, q.CentroRigidezze.Y};
        d.RigXPiano[k] = q.KX;
        d.RigYPiano[k] = q.KY;
        d.RigRot[k] = q.KT;
    }
    // Polar moment of the floor masses about their centre, from the nodes
    // and the masters that carry them.
    const auto polare = [&](int livello, double x, double y, const std::array<double, 4>& massa) {
        if (livello < 0 || livello >= nl)
            return;
        const auto k = static_cast<std::size_t>(livello);
        const double dx = x - d.CentroMasse[k].X, dy = y - d.CentroMasse[k].Y;
        d.MomentoPolareMassa[k] += massa[0] * (dx * dx + dy * dy) + massa[3];
    };
    for (int i = 1; i <= in->NumNodi; ++i) {
        const auto& n = in->Nodi.at(static_cast<std::size_t>(i));
        polare(n.PianoReale, n.X, n.Y, n.Masse);
    }
    for (int i = 1; i <= in->NumMaster; ++i) {
        const auto& n = in->Master.at(static_cast<std::size_t>(i));
        polare(n.PianoReale, n.X, n.Y, n.Masse);
    }

    // Storey shears and drifts of the seismic conditions.
    const int pEx = dg.getPosAzione(4), pEy = dg.getPosAzione(5);
    std::vector<double> ux(N, 0), uy(N, 0);
    const auto medie = [&](int cond, int comp, std::vector<double>& u) {
        if (cond <= 0)
            return;
        const auto s = calc.GetCinNodi(cond, 0, 0, 0);
        // The level's own nodes, as for its height: the walls' mesh rows of
        // the storey below move less than the floor and would shrink its
        // drift.
        std::vector<int> c(N, 0);
        for (int i = 1; i <= in->NumNodi; ++i) {
            const auto& n = in->Nodi.at(static_cast<std::size_t>(i));
            if (n.PianoReale < 0 || n.PianoReale >= nl)
                continue;
            const auto k = static_cast<std::size_t>(n.PianoReale);
            if (contaModello[k] > 0 ? n.NodoModello <= 0 : n.Z < zMax[k] - 1.0)
                continue;
            u[k] += s.at(static_cast<std::size_t>(i))[static_cast<std::size_t>(comp)];
            ++c[k];
        }
        for (std::size_t k = 0; k < N; ++k)
            if (c[k] > 0)
                u[k] /= c[k];
    };
    medie(pEx, 0, ux);
    medie(pEy, 1, uy);
    for (std::size_t i = 1; i < N; ++i) {
        const double z = d.Quota[i - 1] + QuotaTaglioPiano;
        d.TaglioX[i] = std::fabs(CsTaglio(calc, z, pEx)[1]);
        d.TaglioY[i] = std::fabs(CsTaglio(calc, z, pEy)[2]);
        d.DriftX[i] = std::fabs(ux[i] - ux[i - 1]);
        d.DriftY[i] = std::fabs(uy[i] - uy[i - 1]);
        d.RigX[i] = d.DriftX[i] > 0 ? d.TaglioX[i] / d.DriftX[i] : 0;
        d.RigY[i] = d.DriftY[i] > 0 ? d.TaglioY[i] / d.DriftY[i] : 0;
    }
    return d;
}

// ---------------------------------------------------------------------------
// Storey outline.

vantor::TVetPointS ContornoPiano(const nubrel::TInputMovra& m, int piano)
{
    std::vector<std::pair<int, int>> lati;
    const auto aggiungi = [&](int a, int b) {
        if (a <= 0 || b <= 0 || a == b || a > m.FiliFissi.numFili() || b > m.FiliFissi.numFili())
            return;
        for (const auto& l : lati)
            if ((l.first == a && l.second == b) || (l.first == b && l.second == a))
                return;
        lati.emplace_back(a, b);
    };
    if (piano <= m.GestioneAste.numPiani())
        for (int n = 1; n <= m.GestioneAste.numElementi(piano); ++n) {
            const auto a = m.GestioneAste.getAsta1(piano, n);
            if (nubrel::AstaOrizzontale(a.TipoAsta))
                aggiungi(a.Filo1, a.Filo2);
        }
    if (piano <= m.Muri.numPiani())
        for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
            const auto w = m.Muri.getMuro(n, piano);
            aggiungi(w.Filo1, w.Filo2);
        }
    for (const nubrel::TSolai* coll : {&m.SolaiPlatee, &m.SolaiMaglie})
        if (piano <= coll->numPiani())
            for (int n = 1; n <= coll->numElementi(piano); ++n) {
                const auto s = coll->getMaglia(n, piano);
                for (int i = 1; i <= s.NumVertici; ++i)
                    aggiungi(s.Vertici[i], s.Vertici[i % s.NumVertici + 1]);
            }
    // Edges hanging from a line that no other edge reaches (a cantilever
    // beam) are no part of the outline: one pass.
    std::map<int, int> grado;
    for (const auto& l : lati) {
        ++grado[l.first];
        ++grado[l.second];
    }
    std::erase_if(lati, [&](const auto& l) { return grado[l.first] == 1 || grado[l.second] == 1; });
    if (lati.empty())
        return {};
    vantor::TVetPointS punti(static_cast<std::size_t>(m.FiliFissi.numFili()) + 1);
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f) {
        const auto ff = m.FiliFissi.getFilo(f);
        punti[static_cast<std::size_t>(f)] = {ff.X, ff.Y};
    }
    vantor::U_trovapoligonoesterno::TVetLatiGrafo g;
    for (const auto& l : lati)
        g.push_back({l.first, l.second});
    const auto ind = vantor::U_trovapoligonoesterno::ElaboraPoligonoEsterno(punti, g, 0);
    vantor::TVetPointS c;
    for (int i : ind) {
        const auto p = punti.at(static_cast<std::size_t>(i));
        if (c.empty() || confrS(c.back().X, p.X, 2) != 0 || confrS(c.back().Y, p.Y, 2) != 0)
            c.push_back(p);
    }
    if (c.size() > 1 && c.front() == c.back())
        c.pop_back();
    if (c.size() < 3)
        return {};
    c.push_back(c.front());
    return c;
}

// ---------------------------------------------------------------------------
// Vertical continuity and rigid floors.

bool ControllaContinuitaVerticale(const nubrel::TInputMovra& m)
{
    const int np = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    if (np == 0)
        return true;
    // A column line may stop below the top; it may not begin above an
    // empty storey of its line.
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f) {
        bool vuoto = false;
        for (int s = 1; s <= np; ++s) {
            const bool c = m.Pilastri.getPilastro(f, s).Sezione > 0;
            if (!c)
                vuoto = true;
            else if (vuoto)
                return false;
        }
    }
    int somma = 0;
    if (m.Muri.numPiani() >= 1)
        for (int n = 1; n <= m.Muri.numElementi(1); ++n) {
            const auto w = m.Muri.getMuro(n, 1);
            for (int s = 1; s <= np && s <= m.Muri.numPiani() && m.Muri.getNumMuroFF(w.Filo1, w.Filo2, s) > 0; ++s)
                ++somma;
        }
    return somma == m.Muri.getNumElemsGlob();
}

bool ControllaOrizzontamentiRigidi(const nubrel::TInputMovra& m, int numPiani, int numMaster)
{
    if (numPiani > numMaster && numPiani != numMaster + 1)
        return false;
    const auto& dg = m.DatiGenModello;
    const auto& tipi = dg.StrutturaDatiGenerali.TipiSolaio;
    for (int t = 1; t <= static_cast<int>(tipi.size()) && t <= 30; ++t) {
        if (!dg.tipoUsatoSolai_Balconi(t))
            continue;
        const auto& s = tipi[static_cast<std::size_t>(t - 1)].Solaio;
        switch (s.Tipo) {
        case 0: case 1: case 4: case 12:
            // A cast topping of at least 4 cm.
            return confrS(s.SpessoreSoletta, 4.0, 1) >= 0;
        case 6: case 7:
            return confrS(s.SpessoreSoletta / 10.0, 4.0, 1) >= 0;
        case 2: case 3: case 5: case 8: case 11:
            return false;
        default:
            break;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// The driver.

namespace {

// Timber material `nm` as the member checks define it (table profile or
// the record's own, gamma_M); false for a record that defines nothing.
bool LegnoTipologia(const nubrel::TInputMovra& m, int nm, checkdata::TMaterialeLegnoVerifica& l)
{
    const auto& mat = m.EditorMateriali;
    try {
        checkdata::DefinisciLegnoUnione(mat.Generico(vantor2::TTipoMateriale::Legno, nm), mat.ClassificazioneLegno(nm),
                                        nm, l);
    } catch (const vantor::EMovra&) {
        return false;
    }
    return true;
}

} // namespace

// The shear resistance a column adds to its storey for the structural
// type, by the material of its section type (negative: a material the
// type does not rate). A timber whose record defines nothing adds nothing.
double TaglioPilastroTipologiaModello(const nubrel::TInputMovra& m, uint8_t tipoMateriale, int numMateriale, double A)
{
    const auto& mat = m.EditorMateriali;
    const int nm = std::clamp<int>(numMateriale, 1, vantor2::NumMaterialiPerTipo);
    switch (tipoMateriale) {
    case 0:
        return TaglioPilastroTipologia(0, A, mat.Cls(nm).fcd, 1.0);
    case 2: {
        // fu is the record's second strength; a record without it falls
        // back on fy, on the safe side of the columns' share.
        const auto& acc = mat.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, nm);
        return TaglioPilastroTipologia(2, A, acc.fk2 > 0 ? acc.fk2 : acc.fk, 1.0);
    }
    case 3: {
        checkdata::TMaterialeLegnoVerifica l;
        if (!LegnoTipologia(m, nm, l))
            return 0.0;
        // The profile is in N/mm².
        return TaglioPilastroTipologia(3, A, 10.0 * l.Profilo.ft0k, l.GammaM);
    }
    default:
        return -1.0;
    }
}

// The shear resistance a wall adds to its storey for the structural type
// (negative: a wall the type does not rate). Cross-laminated panels by
// their layers and the timber of their first layer; walls of concrete
// (block-formwork cores among them); masonry walls without a
// reinforced-masonry type by the masonry's first strength fm.
double TaglioPareteTipologiaModello(const nubrel::TInputMovra& m, const nubrel::TMur& w, double L)
{
    const auto& mat = m.EditorMateriali;
    const auto& tipi = m.TipiMuraturaArmata;
    const int nt = w.TipoMuraturaArmata;
    if (nt >= 1 && nt <= tipi.numTipi() && tipi.get_tipo(nt).Tipo == 5) {
        const auto& x = tipi.get_tipo(nt);
        const int n = x.Get_Xlam_NumStrati();
        if (n < 1)
            return 0.0;
        double t0 = 0, t90 = 0;
        for (int i = 1; i <= n; ++i)
            (confrS(x.Get_Xlam_Lam_Angolo(i), 0, 2) == 0 ? t0 : t90) += x.Get_Xlam_Lam_Spess(i);
        const int nm = std::clamp<int>(x.Get_Xlam_Lam_NumMat(1), 1, vantor2::NumMaterialiPerTipo);
        checkdata::TMaterialeLegnoVerifica l;
        if (!LegnoTipologia(m, nm, l))
            return 0.0;
        return TaglioPannelloXlamTipologia(n, t0, t90, 10.0 * l.Profilo.fvk, l.GammaM, L);
    }
    const int nm = std::clamp<int>(w.NumMateriale, 1, vantor2::NumMaterialiPerTipo);
    if (w.TipoMateriale == 0)
        return TaglioPareteTipologia(L, w.Spessore, mat.Cls(nm).fcd);
    if (w.TipoMateriale == 4 && nt == 0)
        return TaglioPareteTipologia(L, w.Spessore, mat.Generico(vantor2::TTipoMateriale::Muratura, nm).fk);
    return -1.0;
}


namespace {

// Storey resistances of columns and walls for the two criteria that use
// them (regularity of the resistance ratio and the structural type).
void CalcolaResistenzePiano(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc, const TDatiLivelliStruttura& d,
                  TdatiRegAltezza& h, TdatiTipoStruCA* s)
{
    const corlin::TSefInput* in = calc.GetPSefInput();
    const std::size_t N = d.Quota.size();
    h.ResEff.assign(N, 0);
    h.PareteSenzaRighe.clear();
    h.ResRichX.assign(N, 0);
    h.ResRichY.assign(N, 0);
    if (s) {
        for (auto* v : {&s->ResO_pil, &s->ResV_pil, &s->ResO_par, &s->ResV_par})
            v->assign(N, 0);
    }
    if (in == nullptr || N < 2)
        return;
    const auto& dg = m.DatiGenModello;
    const int pG1 = dg.getPosAzione(1), pG2 = dg.getPosAzione(14), pQ = dg.getPosAzione(2);
    const auto& mat = m.EditorMateriali;
    for (int k = 1; k <= in->NumAste; ++k) {
        const auto& a = in->Aste.at(static_cast<std::size_t>(k));
        if (!a.Pilastro || a.Fondazione || a.Tipo >= 3)
            continue;
        const auto& I = in->Nodi.at(static_cast<std::size_t>(a.NodoI));
        const auto& J = in->Nodi.at(static_cast<std::size_t>(a.NodoJ));
        if (I.PianoReale == J.PianoReale || I.PianoReale < 0 || J.PianoReale < 0)
            continue;
        const int st = std::max(I.PianoReale, J.PianoReale);
        if (st < 1 || st >= static_cast<int>(N))
            continue;
        const auto& sez = in->Sezioni.at(static_cast<std::size_t>(a.Sezione));
        const int tipo = sez.NumeroTipo;
        if (tipo < 1 || tipo > m.EditorTipologie.numTipologie())
            continue;
        const auto& t = m.EditorTipologie.Tipologia(tipo);
        if (vantor2::FormaTipologia(t.Forma) == vantor2::TFormaTipologia::Generica || vantor2::FormaIsolatore(t.Forma))
            continue; // generic polygon sections and isolators are left out of the columns
        const double A = sez.Geo[0];
        const int nm = std::clamp<int>(t.NumMateriale, 1, vantor2::NumMaterialiPerTipo);
        const auto us = static_cast<std::size_t>(st);
        if (t.TipoMateriale == 0) {
            const double fcd = mat.Cls(nm).fcd;
            const int piano = std::max(I.Piano, J.Piano);
            const double psi2 = dg.StrutturaDatiGenerali.DestinazioniUso[std::clamp(piano, 0, nubrel::MaxPiani)].Psi2;
            const double Nq = CsSforzoGravita(calc, k, pG1, pG2, pQ, psi2, true);
            // Web crushing of a member of depth 0.9 of the section with
            // nu = 0.5 and cot(theta) = 2.5 (NTC 2018 eq. 4.1.28):
            // V = 0.9 A alpha_c nu fcd cot / (1 + cot^2).
            const double ac = CoefficienteAlfaC(Nq, A, fcd);
            h.ResEff[us] += 0.9 * A * ac * fcd * 0.5 * 2.5 / 7.25;
        }
        if (s) {
            const double V = TaglioPilastroTipologiaModello(m, t.TipoMateriale, nm, A);
            if (V < 0)
                continue; // a material the type does not rate: neither shear nor load
            const double N0 = CsSforzoGravita(calc, k, pG1, pG2, pQ, 1.0, true);
            s->ResO_pil[us] += V;
            s->ResV_pil[us] += std::fabs(std::min(N0, 0.0));
        }
    }
    // Walls of concrete or masonry, on the model's storeys: the storey of
    // the wall is the level on top of it.
    std::map<int, int> livelloDelPiano;
    for (int i = 1; i <= in->NumNodi; ++i) {
        const auto& n = in->Nodi.at(static_cast<std::size_t>(i));
        if (n.NodoModello > 0 && n.PianoReale >= 0)
            livelloDelPiano.emplace(n.Piano, n.PianoReale);
    }
    for (int p = 1; p <= m.Muri.numPiani(); ++p) {
        const auto it = livelloDelPiano.find(p);
        if (it == livelloDelPiano.end() || it->second < 1 || it->second >= static_cast<int>(N))
            continue;
        const auto us = static_cast<std::size_t>(it->second);
        for (int n = 1; n <= m.Muri.numElementi(p); ++n) {
            const auto w = m.Muri.getMuro(n, p);
            if (w.Altezza <= 0)
                continue;
            const auto f1 = m.FiliFissi.getFilo(w.Filo1), f2 = m.FiliFissi.getFilo(w.Filo2);
            const double L = std::hypot(double(f2.X) - f1.X, double(f2.Y) - f1.Y), t = w.Spessore;
            const double Vtipo = TaglioPareteTipologiaModello(m, w, L);
            if (Vtipo < 0)
                continue; // a wall the type does not rate: neither shear nor load
            // The regularity ratio rates the concrete walls alone.
            const double fd =
                w.TipoMateriale == 0 ? mat.Cls(std::clamp<int>(w.NumMateriale, 1, vantor2::NumMaterialiPerTipo)).fcd : 0.0;
            double Nw = 0;
            const int g = m.Muri.getIndiceSef(n, p);
            // Without its rows in the results the wall's axial force would
            // be a zero never computed: it is left out and named.
            if (g > 0 && g <= in->NumPiastre && !calc.BordoPiastraPresente(g)) {
                h.PareteSenzaRighe.push_back({it->second, n, g});
                continue;
            }
            if (g > 0 && g <= in->NumPiastre) {
                const double psi2 = dg.StrutturaDatiGenerali.DestinazioniUso[std::clamp(p, 0, nubrel::MaxPiani)].Psi2;
                for (auto [pos, f] : std::array<std::pair<int, double>, 3>{{{pG1, 1.0}, {pG2, 1.0}, {pQ, psi2}}})
                    if (pos > 0)
                        Nw += f * std::fabs(calc.getDiagBordoPiastra({g}, 0, pos, 0).Sotto[3]);
            }
            const double ac = CoefficienteAlfaC(-Nw, L * t, fd);
            h.ResEff[us] += 0.36 * L * t * ac * fd * 0.5 * 2.5 / 7.25;
            if (s) {
                s->ResO_par[us] += Vtipo;
                s->ResV_par[us] += Nw;
            }
        }
    }
    // The demand: the storey shear of the seismic action in each direction.
    for (std::size_t i = 1; i < N; ++i) {
        h.ResRichX[i] = d.TaglioX[i];
        h.ResRichY[i] = d.TaglioY[i];
    }
}

// A one-storey frame whose columns are all of structural steel: whether
// every column holds nu_d <= 0.3 under the combinations of the seismic
// check (1 yes, 0 no, -1 not such a frame or fewer than two columns).
int CsPilastriAcciaioNu(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                        corlin::TPreparaDatiInviluppo& inviluppo)
{
    const corlin::TSefInput* in = calc.GetPSefInput();
    if (in == nullptr)
        return -1;
    std::vector<TPilastroAcciaioNu> pilastri;
    for (int k = 1; k <= in->NumAste; ++k) {
        const auto& a = in->Aste.at(static_cast<std::size_t>(k));
        if (!a.Pilastro || a.Fondazione || a.Tipo >= 3)
            continue;
        const auto& sez = in->Sezioni.at(static_cast<std::size_t>(a.Sezione));
        const int tipo = sez.NumeroTipo;
        if (tipo < 1 || tipo > m.EditorTipologie.numTipologie())
            return -1;
        const auto& t = m.EditorTipologie.Tipologia(tipo);
        if (vantor2::FormaTipologia(t.Forma) == vantor2::TFormaTipologia::Generica || vantor2::FormaIsolatore(t.Forma))
            continue; // generic polygon sections and isolators are left out of the columns
        if (t.TipoMateriale != 2)
            return -1; // a column of another material: not a steel frame
        const int nm = std::clamp<int>(t.NumMateriale, 1, vantor2::NumMaterialiPerTipo);
        const auto& acc = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, nm);
        // gamma_M0 = 1.05 (NTC 2018 §4.2.4.1.1) when the material keeps none.
        const double gM = acc.Gamma > 0 ? acc.Gamma : 1.05;
        TPilastroAcciaioNu p;
        p.A = sez.Geo[0];
        p.fyd = acc.fk / gM;
        const int piano = std::max(in->Nodi.at(static_cast<std::size_t>(a.NodoI)).Piano,
                                   in->Nodi.at(static_cast<std::size_t>(a.NodoJ)).Piano);
        for (const auto& c : corlin::GetDatiVerElDuttiliAsta(inviluppo, calc, k, 0, piano))
            p.N = std::max(p.N, std::fabs(c.N));
        pilastri.push_back(p);
    }
    if (pilastri.size() < 2)
        return -1;
    return VerificaSforzoNormalizzatoPilastri(pilastri) ? 1 : 0;
}

} // namespace

namespace {

// psi2 of the storey on top of each level (the use of the model's floor of
// its nodes).
std::vector<double> Psi2Livelli(const nubrel::TInputMovra& m, const corlin::TSefInput* in, std::size_t N)
{
    std::vector<double> psi2(N, 0);
    if (in)
        for (int i = 1; i <= in->NumNodi; ++i) {
            const auto& n = in->Nodi.at(static_cast<std::size_t>(i));
            if (n.NodoModello > 0 && n.PianoReale >= 0 && n.PianoReale < static_cast<int>(N))
                psi2[static_cast<std::size_t>(n.PianoReale)] =
                    m.DatiGenModello.StrutturaDatiGenerali.DestinazioniUso[std::clamp(n.Piano, 0, nubrel::MaxPiani)].Psi2;
        }
    return psi2;
}

// The vertical load through the cut at height z: G1 + G2 + psi2 Q.
double CaricoVerticaleTaglio(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc, double z, double ps)
{
    const auto& dg = m.DatiGenModello;
    return std::fabs(CsTaglio(calc, z, dg.getPosAzione(1))[3] + CsTaglio(calc, z, dg.getPosAzione(14))[3] +
                     ps * CsTaglio(calc, z, dg.getPosAzione(2))[3]);
}

} // namespace

std::vector<double> CalcolaAltezzeInterpiano(const TDatiLivelliStruttura& d)
{
    std::vector<double> h(d.Quota.size(), 0);
    for (std::size_t i = 1; i < h.size(); ++i)
        h[i] = d.Quota[i] - d.Quota[i - 1];
    return h;
}

int PianoNodoImperfezioni(const corlin::TSefInput& in, int nodo)
{
    if (nodo < 1 || nodo > in.NumNodi)
        return -1;
    const auto& n = in.Nodi.at(static_cast<std::size_t>(nodo));
    // A node bound to a rigid body belongs to the storey of its master.
    if (n.Master > 0 && n.Master <= in.NumMaster) {
        const auto& ms = in.Master.at(static_cast<std::size_t>(n.Master));
        if (ms.Tipo == 2)
            return ms.PianoReale;
    }
    return n.PianoReale;
}

bool EscludiAstaImperfezioni(const corlin::TSefInput& in, int asta)
{
    if (asta < 1 || asta > in.NumAste)
        return true;
    const auto& a = in.Aste.at(static_cast<std::size_t>(asta));
    if (a.NodoI < 1 || a.NodoI > in.NumNodi || a.NodoJ < 1 || a.NodoJ > in.NumNodi)
        return true;
    const int si = PianoNodoImperfezioni(in, a.NodoI), sj = PianoNodoImperfezioni(in, a.NodoJ);
    // Only what joins two storeys carries the storey's forces across its
    // floor: an end off the storey levels (an inner node) or both ends on
    // one level do not.
    if (si < 0 || sj < 0 || si == sj)
        return true;
    if (a.Pilastro)
        return false;
    // A beam rising by no more than 10 cm is a floor's beam on a slope,
    // not a brace.
    const double dz = in.Nodi.at(static_cast<std::size_t>(a.NodoJ)).Z - in.Nodi.at(static_cast<std::size_t>(a.NodoI)).Z;
    return confrS(std::fabs(dz), 10, 2) <= 0;
}

std::vector<std::vector<TTaglioPareteImperfezioni>> TagliPareteImperfezioni(const corlin::TSefInput& in,
                                                                            std::size_t N)
{
    std::vector<std::vector<TTaglioPareteImperfezioni>> tagli(N);
    for (int g = 1; g <= in.NumPiastre && g < static_cast<int>(in.Piastre.size()); ++g) {
        const auto& pl = in.Piastre[static_cast<std::size_t>(g)];
        if (pl.Tipo != 1)
            continue;
        double zMin = std::numeric_limits<double>::max();
        std::vector<double> zTop(N, -std::numeric_limits<double>::max());
        for (int e = 1; e <= pl.NumElementi && e < static_cast<int>(pl.Elementi.size()); ++e) {
            const auto& el = pl.Elementi[static_cast<std::size_t>(e)];
            for (int v = 0; v < el.NumVertici(); ++v) {
                const int k = el.Nodi[static_cast<std::size_t>(v)];
                if (k < 1 || k > in.NumNodi)
                    continue;
                const double z = in.Nodi[static_cast<std::size_t>(k)].Z;
                zMin = std::min(zMin, z);
                const int s = PianoNodoImperfezioni(in, k);
                if (s >= 1 && static_cast<std::size_t>(s) < N)
                    zTop[static_cast<std::size_t>(s)] = std::max(zTop[static_cast<std::size_t>(s)], z);
            }
        }
        for (std::size_t s = 1; s < N; ++s) {
            // A group whose only nodes on this level are its foot carries
            // nothing of this storey.
            if (confrS(zTop[s], zMin, 2) <= 0)
                continue;
            auto& ts = tagli[s];
            auto it = std::find_if(ts.begin(), ts.end(), [&](const auto& t) { return confrS(t.Z, zTop[s], 2) == 0; });
            if (it == ts.end()) {
                ts.push_back({zTop[s], {}});
                it = std::prev(ts.end());
            }
            it->Gruppi.push_back(g);
        }
    }
    return tagli;
}

bool CalcolaEffettiImperfezioni(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                                const TDatiLivelliStruttura& d, TdatiEffImperf& im)
{
    const std::size_t N = d.Quota.size();
    const auto& dg = m.DatiGenModello;
    const int pG1 = dg.getPosAzione(1), pG2 = dg.getPosAzione(14), pQ = dg.getPosAzione(2);
    const int pEx = dg.getPosAzione(4), pEy = dg.getPosAzione(5);
    const corlin::TSefInput* in = calc.GetPSefInput();
    const auto psi2 = Psi2Livelli(m, in, N);
    for (auto* v : {&im.Hedx, &im.Hedy, &im.Qedx, &im.Qedy})
        v->assign(N, 0);
    // A spectral seismic condition gives every component of a member as a
    // magnitude over its modes: a member's share then enters by its size,
    // since the signs of its own axes would cancel shares that act alike.
    const bool spettrale = in && in->TipoAnalisiH == 2;
    // Member by member, at the end that stands higher: the vertical load it
    // brings down and the horizontal force it passes to the storey below.
    for (int k = 1; in && k <= in->NumAste; ++k) {
        if (EscludiAstaImperfezioni(*in, k))
            continue;
        const auto& a = in->Aste.at(static_cast<std::size_t>(k));
        const int s = std::max(PianoNodoImperfezioni(*in, a.NodoI), PianoNodoImperfezioni(*in, a.NodoJ));
        if (s < 1 || static_cast<std::size_t>(s) >= N)
            continue;
        const auto us = static_cast<std::size_t>(s);
        const bool jAlto =
            in->Nodi.at(static_cast<std::size_t>(a.NodoJ)).Z > in->Nodi.at(static_cast<std::size_t>(a.NodoI)).Z;
        const std::size_t p = jAlto ? static_cast<std::size_t>(std::clamp<int>(a.Suddivisioni, 1, 19)) : 0;
        const auto punto = [&](int cond) -> corlin::TSollAsta {
            if (cond <= 0)
                return {};
            return calc.GetDiagAsta(k, cond, 0, 0, nullptr, 1.0)[p];
        };
        const double Ng = punto(pG1)[3] + punto(pG2)[3] + psi2[us] * punto(pQ)[3];
        im.Qedx[us] += Ng;
        im.Qedy[us] += Ng;
        const corlin::TSefMatRot R = corlin::GetMatRotAsta(*in, k);
        // The force on the part below the station, the same way whichever
        // end the member starts from.
        const double verso = jAlto ? 1.0 : -1.0;
        const auto globale = [&](int cond, std::size_t asse) {
            if (cond <= 0)
                return 0.0;
            const auto v = punto(cond);
            // The station's shears back to the force on the part beyond
            // it, in the member's axes, as the axial force already is.
            const corlin::TSefVet6 loc{v[3], -v[8], -v[6], 0, 0, 0};
            if (spettrale) {
                double g = 0;
                for (std::size_t j = 0; j < 3; ++j)
                    g += std::fabs(R[j][asse]) * std::fabs(loc[j]);
                return g;
            }
            return verso * corlin::TrasformaVettoreLocaleGlobale(R, loc)[asse];
        };
        im.Hedx[us] += globale(pEx, 0);
        im.Hedy[us] += globale(pEy, 1);
    }
    // The walls' share: what their elements of the storey pass to the
    // floor, by a cut of the walls alone at their top (along a mesh line
    // the solver takes the nodal forces of the elements below, exact by
    // equilibrium). The cut's forces are those on the part below, as the
    // members'; a spectral condition gives magnitudes, as for the members.
    if (in) {
        const auto tagli = TagliPareteImperfezioni(*in, N);
        for (std::size_t s = 1; s < N; ++s)
            for (const auto& t : tagli[s]) {
                const float z = static_cast<float>(t.Z);
                corlin::TOpzioniSelezione_SC o;
                o.Modo = 2;
                o.Elementi = t.Gruppi;
                const auto taglio = [&](int cond) -> corlin::TForzeSezione {
                    if (cond <= 0)
                        return {};
                    return calc.getSectCutForce({0, 0, z}, {100, 0, z}, {0, 100, z}, o, cond, 0);
                };
                const double Ng = taglio(pG1)[3] + taglio(pG2)[3] + psi2[s] * taglio(pQ)[3];
                im.Qedx[s] += Ng;
                im.Qedy[s] += Ng;
                im.Hedx[s] += taglio(pEx)[1];
                im.Hedy[s] += taglio(pEy)[2];
            }
    }
    im.Esito = EsitoEffettiImperfezioni(im);
    return im.Esito;
}

uint8_t CalcolaDatiTetaPiani(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                             const TDatiLivelliStruttura& d, TdatiTeta& t)
{
    const std::size_t N = d.Quota.size();
    const auto& dg = m.DatiGenModello;
    const corlin::TSefInput* in = calc.GetPSefInput();
    const auto psi2 = Psi2Livelli(m, in, N);
    for (auto* v : {&t.P, &t.Vx, &t.Vy, &t.dx, &t.dy, &t.H})
        v->assign(N, 0);
    const bool nonLineare = dg.StrutturaDatiGenerali.Codici.TipoAnalisi == 2 || (in && in->Valutazione);
    // Design displacements of a linear analysis: dE = mu_d dEe
    // (NTC 2018 §7.3.3.3), the results being those of the spectrum
    // reduced by q.
    double Tx = 0, Ty = 0;
    calc.getPrimiPeriodi(0, Tx, Ty);
    const double TC = in ? in->SpettroDM.Tc : 0;
    const auto& sito = dg.StrutturaDatiGenerali.Sito;
    const double mux = FattoreDuttilitaSpostamenti(sito.qX, Tx, TC);
    const double muy = FattoreDuttilitaSpostamenti(sito.qY, Ty, TC);
    t.H = CalcolaAltezzeInterpiano(d);
    for (std::size_t i = 1; i < N; ++i) {
        t.dx[i] = mux * d.DriftX[i];
        t.dy[i] = muy * d.DriftY[i];
        if (!nonLineare) {
            t.P[i] = CaricoVerticaleTaglio(m, calc, d.Quota[i - 1] + QuotaTaglioPiano, psi2[i]);
            t.Vx[i] = d.TaglioX[i];
            t.Vy[i] = d.TaglioY[i];
        }
    }
    return N <= 1 ? 0 : ClasseTeta(t);
}

void EseguiControlliStruttura(bool StimaTipologia, bool LsAvanzato, bool EffettoImperfezioni, bool CalcoloTeta,
                              const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                              corlin::TPreparaDatiInviluppo& inviluppo, TdatiStruCA& r, vantor::Progresso* progresso)
{
    int valore = 0;
    const auto avanza = [&](int v) {
        valore = v;
        if (progresso)
            progresso->SetValue(valore);
    };
    r.Versione = VersioneCtrlStru;
    avanza(0);
    TDatiLivelliStruttura d = RaccogliDatiLivelli(m, calc);
    if (StimaTipologia && d.Normativa == vantor::TNormativa::DM2018 && d.Massa.size() == 2)
        d.PilastriAcciaioNuContenuto = CsPilastriAcciaioNu(m, calc, inviluppo);
    const corlin::TSefInput* in = calc.GetPSefInput();
    const int np = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    const vantor::TNormativa norma = d.Normativa;

    // Storey outlines, storeys 0..n.
    std::vector<vantor::TVetPointS> contorni;
    for (int s = 0; s <= np; ++s)
        contorni.push_back(ContornoPiano(m, s));

    // Plan.
    auto& p = r.RegPia;
    if (norma == vantor::TNormativa::DM2018) {
        const bool rientranze = ControllaRientranze(contorni, p);
        p.Esito[0] = rientranze && ControllaCentriMasseRigidezze(d, p);
    } else {
        p.Esito[0] = ControllaCentriMasseRigidezze(d, p);
    }
    avanza(valore + 7);
    p.Esito[1] = RapportoLatiRettangolo(d.Ingombro, p);
    avanza(valore + 7);
    if (norma == vantor::TNormativa::DM2018) {
        p.Esito[2] = true;
        p.Sporg_Rientri.clear();
        p.LrifX = p.LrifY = 0;
    } else {
        p.Esito[2] = ControllaSporgenzeRientri(contorni, p);
    }
    avanza(valore + 7);
    int masterRigidi = 0;
    if (in)
        for (int i = 1; i <= in->NumMaster; ++i)
            masterRigidi += in->Master.at(static_cast<std::size_t>(i)).Tipo == 0 ? 1 : 0;
    p.Esito[3] = ControllaOrizzontamentiRigidi(m, std::max<int>(0, static_cast<int>(d.Quota.size()) - 1), masterRigidi);
    avanza(valore + 7);
    p.EsitoGen = p.Esito[0] && p.Esito[1] && p.Esito[2] && p.Esito[3];

    // Height.
    auto& h = r.RegAlt;
    h.Esito[0] = ControllaContinuitaVerticale(m);
    avanza(valore + 7);
    h.Esito[1] = ControllaVariazioniMasseRigidezze(d.Massa, d.RigX, d.RigY, h);
    avanza(valore + 7);
    CalcolaResistenzePiano(m, calc, d, h, StimaTipologia ? &r.StruCA : nullptr);
    h.Esito[2] = ControllaVariazioneRapportoResistenze(norma, true, h);
    avanza(valore + 7);
    h.Esito[3] = ControllaRestringimenti(norma, d.Ingombro, h);
    avanza(valore + 7);
    h.EsitoGen = h.Esito[0] && h.Esito[1] && h.Esito[2] && h.Esito[3];

    if (StimaTipologia) {
        r.StruCA.Tipo = ClassificaDaResistenze(d, LsAvanzato, r.StruCA);
        avanza(valore + 7);
    } else {
        r.StruCA = TdatiTipoStruCA{};
        r.StruCA.Tipo = 255;
    }
    avanza(100);

    if (EffettoImperfezioni) {
        r.DatiImp.Esito = CalcolaEffettiImperfezioni(m, calc, d, r.DatiImp);
    } else {
        r.DatiImp = TdatiEffImperf{};
        r.DatiImp.Esito = true;
    }

    if (CalcoloTeta) {
        r.DatiTeta.Code = CalcolaDatiTetaPiani(m, calc, d, r.DatiTeta);
        r.DatiTeta.Esito = r.DatiTeta.Code == 0;
    } else {
        r.DatiTeta = TdatiTeta{};
        r.DatiTeta.Esito = true;
    }
    r.esito = r.RegPia.EsitoGen && r.RegAlt.EsitoGen && r.DatiImp.Esito && r.DatiTeta.Esito;
}

} // namespace checks
