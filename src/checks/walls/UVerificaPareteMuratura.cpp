/*
 * Gets the forces of masonry walls at their base and top rows and checks the walls pier by pier.
 * The solver's results give twelve values per load condition, six per row; envelopes turn them
 * into a matrix by end section, for one pier or for walls in line summed into one. The wall check
 * splits a wall at its openings, refuses it if its geometry or results are missing, sends each
 * pier to the routine for its masonry type and code, and joins the outcomes. The solver class
 * serves its requests under one mutex and keeps the node rows after the first reading.
 */
#include "checks/walls/UVerificaPareteMuratura.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteMuratura_Interno.h"
#include "checks/walls/UVerificheMuratura.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

// Gravity in cm/s², which turns accelerations given as fractions of g into centimetre units.
constexpr double GravitaPareti = 980.6;

// The pier's plate group must have both node rows in the solver's list.
void ControllaRigheMaschio(int maschio, const corlin::TNodiEstremiMuro& nodi)
{
    // The plate group number is itself the index, so the highest valid one is size - 1 and an
    // empty list refuses every number.
    if (maschio < 0 || maschio >= static_cast<int>(nodi.size()))
        vantor::LanciaRangeError(maschio, 0, static_cast<long long>(nodi.size()) - 1);
    const auto& b = nodi[static_cast<std::size_t>(maschio)];
    // The front and back of both rows are read later, which is undefined for an empty vector.
    if (b.NodiSopra.empty() || b.NodiSotto.empty())
        throw vantor::ERangeError("nodi di bordo della piastra " + std::to_string(maschio) +
                                  " non presenti nei risultati del calcolo");
}

// The horizontal plane through a node row of the pier, along the row, its
// normal up (`verso` +1) or down (-1): the plane's positive side is the part
// of the wall beyond the row, so that the pier's elements meet the plane with
// a whole side and the solver takes their nodal forces there.
void PianoRigaMaschio(const corlin::TSefInput& in, const std::vector<int32_t>& riga, double verso,
                      corlin::TPoint3DS& p1, corlin::TPoint3DS& p2, corlin::TPoint3DS& p3)
{
    auto nodo = [&](int32_t k) -> const corlin::TSefNodo& {
        // Node numbers start at 1, so entry 0 is refused like a number past the end.
        if (k < 1 || k >= static_cast<int32_t>(in.Nodi.size()))
            vantor::LanciaRangeError(k, 1, static_cast<long long>(in.Nodi.size()) - 1);
        return in.Nodi[static_cast<std::size_t>(k)];
    };
    const auto& a = nodo(riga.front());
    const auto& b = nodo(riga.back());
    p1 = {static_cast<float>(a.X), static_cast<float>(a.Y), static_cast<float>(a.Z)};
    // The first node's height serves both points, which keeps the plane horizontal on a row that
    // is not quite level.
    p2 = {static_cast<float>(b.X), static_cast<float>(b.Y), p1.Z};
    double ux = b.X - a.X, uy = b.Y - a.Y;
    const double l = std::hypot(ux, uy);
    if (l > 1e-6) {
        ux /= l;
        uy /= l;
    } else {
        ux = 1;
        uy = 0;
    }
    // Axis 3 = axis 1 x (p3 - p1): up with p3 on the left of the row.
    p3 = {static_cast<float>(a.X - 100 * verso * uy), static_cast<float>(a.Y + 100 * verso * ux), p1.Z};
}

corlin::TOpzioniSelezione_SC SelezioneMaschio(int maschio)
{
    corlin::TOpzioniSelezione_SC sel;
    sel.Modo = 2;
    sel.Elementi = {maschio};
    sel.Elementi2 = {-1};
    return sel;
}

// The forces at the pier's bottom row (values 0..5) and top row (6..11) in
// one load condition, axial force negative in compression. A static
// condition: the resultants of the nodal forces of the pier's plates at its
// rows, the loads at a row going with the wall beyond it, exact by
// equilibrium (a cut 1 cm inside the rows, through the first row of
// elements, integrated recovered stresses that near the base of a wall fell
// some 4 % short of the load above). A spectral condition, whose modes carry
// no loads: the cuts along the rows, each mode's elastic nodal forces
// combined over the modes, as magnitudes.
std::vector<double> ValoriMaschio(corlin::TDatiCalcoloSEF& calcolo, const corlin::TNodiEstremiMuroGruppo& b,
                                  int maschio, int condizione, corlin::TTipoVerifica tipo, bool* spettrale = nullptr)
{
    std::vector<double> v(12, 0.0);
    // Reset before the try block, so a static condition reports false even if the caller's
    // variable was already true.
    if (spettrale)
        *spettrale = false;
    try {
        const corlin::TForzeBordoPiastra f = calcolo.getDiagBordoPiastra({maschio}, 0, condizione, tipo);
        // Components 1 to 6 of the border forces go to positions 0 to 5 for the base and 6 to 11
        // for the top: the axial force, component 3, lands at v[2] and v[8].
        for (std::size_t j = 0; j < 6; ++j) {
            v[j] = f.Sotto[j + 1];
            v[6 + j] = f.Sopra[j + 1];
        }
        return v;
    } catch (const vantor::ERangeError&) {
        // Without this rethrow a wrong number would be taken for a spectral condition and answered
        // with cuts.
        throw;
    } catch (const vantor::EMovra&) {
        // A spectral condition: the cuts below.
        if (spettrale)
            *spettrale = true;
    }
    const corlin::TSefInput* in = calcolo.GetPSefInput();
    const corlin::TOpzioniSelezione_SC sel = SelezioneMaschio(maschio);
    // Base first, then top, as in the static branch, so that callers can read both kinds of result
    // by the same positions. The normal points out of the pier, down at the base and up at the
    // top.
    const std::vector<int32_t>* righe[2] = {&b.NodiSotto, &b.NodiSopra};
    const double verso[2] = {-1.0, 1.0};
    for (std::size_t s = 0; s < 2; ++s) {
        corlin::TPoint3DS p1, p2, p3;
        PianoRigaMaschio(*in, *righe[s], verso[s], p1, p2, p3);
        corlin::TForzeSezione tutto{}, piastre{};
        calcolo.getSectCutForce(p1, p2, p3, sel, condizione, tipo, tutto, piastre);
        for (std::size_t j = 0; j < 6; ++j)
            v[6 * s + j] = piastre[j + 1];
    }
    return v;
}

} // namespace

namespace MurNtc {
// Start of a limit state's block within one pier's record: SLV first, SLC second, whatever else
// third. The other limit states share that third block, so the last one written is the one that
// remains.
std::size_t OffsetBlocco(uint8_t inviluppo)
{
    if (inviluppo == corlin::TV_SLC)
        return Blocco;
    if (inviluppo == corlin::TV_SLV)
        return 0;
    return 2 * Blocco;
}
} // namespace MurNtc

namespace {

// The envelope matrix of two end sections from the twelve values that
// `valori` gives per load condition.
void InviluppoValoriMaschio(corlin::TPreparaDatiInviluppo& inviluppi, corlin::TTipoVerifica tipo,
                            TMatriceSollMaschio& m, bool combSingola, bool valutazione,
                            const std::function<std::vector<double>(int)>& valori)
{
    // The matrix is indexed by section (0 base, 1 top), row and component. Row 0 stays empty and
    // component 0 of a filled row stays zero, so readers must start both at 1.
    m.assign(2, {});
    // Row `riga` of both sections: the least values, or with `maggiore` the
    // value of each pair of larger magnitude.
    auto righe = [&](const std::vector<double>& mn, const std::vector<double>& mx, bool maggiore, std::size_t riga) {
        for (std::size_t s = 0; s < 2; ++s) {
            auto& r = m[s][riga];
            r.assign(7, 0.0);
            for (std::size_t j = 1; j <= 6; ++j) {
                const std::size_t k = 6 * s + j - 1;
                // Component 3 of the top section reads k = 6 + 3 - 1 = 8. The at() calls throw if
                // the envelope gave fewer than twelve values.
                r[j] = maggiore ? murint::MaxAbsSgnMur(mn.at(k), mx.at(k)) : mn.at(k);
            }
        }
    };
    std::vector<double> mn, mx;
    // An assessment keeps one row per combination, where the other modes keep one row of least and
    // one of greatest values. This branch comes first, so combSingola has no effect in an
    // assessment.
    if (valutazione) {
        const int n = std::max(0, inviluppi.getDatiInviluppi(tipo));
        for (auto& s : m)
            s.assign(static_cast<std::size_t>(n) + 1, {});
        for (int i = 1; i <= n; ++i) {
            corlin::TDatiInviluppo def;
            inviluppi.getDatiInviluppoCombSingola(tipo, i, def);
            inviluppi.InviluppoValoriUtente(def, corlin::IE_StrutturaMuratura, 12, valori, mn, mx);
            righe(mn, mx, true, static_cast<std::size_t>(i));
        }
        return;
    }
    // The single combination is the first of the limit state; the other branch takes the envelope
    // of the limit state as a whole.
    if (combSingola) {
        corlin::TDatiInviluppo def;
        inviluppi.getDatiInviluppoCombSingola(tipo, 1, def);
        inviluppi.InviluppoValoriUtente(def, corlin::IE_StrutturaMuratura, 12, valori, mn, mx);
    } else {
        inviluppi.InviluppoValori(tipo, corlin::IE_StrutturaMuratura, 12, valori, mn, mx);
    }
    for (auto& s : m)
        s.assign(3, {});
    // The second vector is not read when `maggiore` is false, so an empty one will do.
    righe(mn, {}, false, 1);
    righe(mx, {}, false, 2);
}

} // namespace

void CalcolaSollecitazioniMaschioMuratura(int maschio, const corlin::TNodiEstremiMuro& nodi,
                                          corlin::TDatiCalcoloSEF& calcolo, corlin::TPreparaDatiInviluppo& inviluppi,
                                          corlin::TTipoVerifica tipo, TMatriceSollMaschio& m, bool combSingola,
                                          bool valutazione)
{
    // Cleared before the checks that can throw, so a caller that catches the exception does not go
    // on with old forces.
    m.assign(2, {});
    ControllaRigheMaschio(maschio, nodi);
    const auto& b = nodi[static_cast<std::size_t>(maschio)];
    if (!calcolo.GetPSefInput())
        throw vantor::EMovra("Risultati del calcolo non presenti: eseguire il calcolo della struttura");
    InviluppoValoriMaschio(inviluppi, tipo, m, combSingola, valutazione,
                           [&](int c) { return ValoriMaschio(calcolo, b, maschio, c, tipo); });
}

// Adds up the end forces of walls standing in one line, at the base and at the top. Values are
// turned to the direction of the first wall's row and the moments moved to the middle of the whole
// row. The offset is measured along that direction alone, so a sideways step between the walls is
// not accounted for.
std::array<double, 12> SommaSollecitazioniGruppoPareti(const std::vector<TMaschioGruppoParete>& maschi,
                                                        bool spettrale)
{
    std::array<double, 12> r{};
    if (maschi.empty())
        return r;
    for (std::size_t s = 0; s < 2; ++s) {
        // The whole row's axis: that of the first wall's row, horizontal.
        const auto& p0 = maschi.front().Primo[s];
        const auto& q0 = maschi.front().Ultimo[s];
        double ex = q0[0] - p0[0], ey = q0[1] - p0[1];
        const double l0 = std::hypot(ex, ey);
        // A first row without length, such as a single node, gives no direction, and the x axis
        // stands in for it.
        if (!(l0 > 1e-9)) {
            ex = 1;
            ey = 0;
        } else {
            ex /= l0;
            ey /= l0;
        }
        auto proiezione = [&](const std::array<double, 3>& p) { return (p[0] - p0[0]) * ex + (p[1] - p0[1]) * ey; };
        // The first wall's first node projects to 0, so starting from 0 does not stretch the
        // range.
        double a = 0, b = 0;
        for (const auto& m : maschi)
            for (const auto* p : {&m.Primo[s], &m.Ultimo[s]}) {
                a = std::min(a, proiezione(*p));
                b = std::max(b, proiezione(*p));
            }
        // Walls at 0-200 and 300-500 along the axis give a = 0, b = 500 and a centre of 250; their
        // offsets d are then 100 - 250 = -150 and 400 - 250 = +150.
        const double centro = 0.5 * (a + b);
        for (const auto& m : maschi) {
            const double dx = m.Ultimo[s][0] - m.Primo[s][0], dy = m.Ultimo[s][1] - m.Primo[s][1];
            // A row that runs the other way has axes 1 and 2 reversed.
            const double verso = dx * ex + dy * ey < 0 ? -1.0 : 1.0;
            const double d = 0.5 * (proiezione(m.Primo[s]) + proiezione(m.Ultimo[s])) - centro;
            const double* v = m.Valori.data() + 6 * s;
            double* o = r.data() + 6 * s;
            // Turning a row half a circle about the vertical reverses axes 1 and 2 but not axis 3,
            // so F3 and M3 keep their sign.
            const double F1 = verso * v[0], F2 = verso * v[1], F3 = v[2];
            const double M1 = verso * v[3], M2 = verso * v[4], M3 = v[5];
            if (spettrale) {
                // Modal magnitudes: the bound of the sum.
                o[0] += std::fabs(F1);
                o[1] += std::fabs(F2);
                o[2] += std::fabs(F3);
                o[3] += std::fabs(M1);
                o[4] += std::fabs(M2) + std::fabs(d * F3);
                o[5] += std::fabs(M3) + std::fabs(d * F2);
            } else {
                // The moment moved from the row's middle to the whole
                // row's: M_C = M_k + (d e1) x F.
                o[0] += F1;
                o[1] += F2;
                o[2] += F3;
                o[3] += M1;
                // With offsets of -150 and +150 and an axial force of -10 in both walls, the terms
                // are -1500 and +1500 and cancel. If the second wall carries -30 instead, they
                // leave -1500 + 4500 = 3000, the moment of the uneven load.
                o[4] += M2 - d * F3;
                o[5] += M3 + d * F2;
            }
        }
    }
    return r;
}

TSollecitazioniMaschiSolver::TSollecitazioniMaschiSolver(corlin::TDatiCalcoloSEF& calcolo,
                                                         corlin::TPreparaDatiInviluppo& inviluppi)
    : calcolo_(calcolo), inviluppi_(inviluppi)
{
}

// The lock is held for the whole call, since the envelope comes back to the solver's results once
// per load condition and requests from other threads must not mix with it.
void TSollecitazioniMaschiSolver::Sollecitazioni(int maschio, corlin::TTipoVerifica tipo, bool valutazione,
                                                 bool combSingola, TMatriceSollMaschio& m)
{
    std::lock_guard<std::mutex> blocco(mutex_);
    // Read at the first request and then reused. The flag is set after the reading, so one that
    // throws is tried again at the next request.
    if (!nodiLetti_) {
        calcolo_.GetNodiBordoPiastre(nodi_);
        nodiLetti_ = true;
    }
    CalcolaSollecitazioniMaschioMuratura(maschio, nodi_, calcolo_, inviluppi_, tipo, m, combSingola, valutazione);
}

// Gives the twelve summed values of a group in one load condition. The caller must hold mutex_:
// the envelope in SollecitazioniGruppo calls this under the lock, and locking a std::mutex twice
// from the same thread is undefined behaviour.
std::vector<double> TSollecitazioniMaschiSolver::ValoriGruppoLocked(const std::vector<int>& maschi, int condizione,
                                                                 corlin::TTipoVerifica tipo)
{
    if (!nodiLetti_) {
        calcolo_.GetNodiBordoPiastre(nodi_);
        nodiLetti_ = true;
    }
    const corlin::TSefInput* in = calcolo_.GetPSefInput();
    if (!in)
        throw vantor::EMovra("Risultati del calcolo non presenti: eseguire il calcolo della struttura");
    // An empty group would sum to zeros, which look like an unloaded wall.
    if (maschi.empty())
        vantor::LanciaRangeError(0, 0, -1);
    auto nodo = [&](int32_t k) {
        if (k < 1 || k >= static_cast<int32_t>(in->Nodi.size()))
            vantor::LanciaRangeError(k, 1, static_cast<long long>(in->Nodi.size()) - 1);
        const auto& n = in->Nodi[static_cast<std::size_t>(k)];
        return std::array<double, 3>{n.X, n.Y, n.Z};
    };
    std::vector<TMaschioGruppoParete> g;
    bool spettrale = false;
    for (int maschio : maschi) {
        ControllaRigheMaschio(maschio, nodi_);
        const auto& b = nodi_[static_cast<std::size_t>(maschio)];
        TMaschioGruppoParete x;
        // Index 0 is the base and 1 the top, in step with the two halves of Valori that
        // SommaSollecitazioniGruppoPareti reads.
        x.Primo = {nodo(b.NodiSotto.front()), nodo(b.NodiSopra.front())};
        x.Ultimo = {nodo(b.NodiSotto.back()), nodo(b.NodiSopra.back())};
        bool sp = false;
        const std::vector<double> v = ValoriMaschio(calcolo_, b, maschio, condizione, tipo, &sp);
        // One pier answered by cuts is enough to bound the whole group, because magnitudes cannot
        // be added to signed values.
        spettrale = spettrale || sp;
        for (std::size_t j = 0; j < 12; ++j)
            x.Valori[j] = v[j];
        g.push_back(x);
    }
    const auto r = SommaSollecitazioniGruppoPareti(g, spettrale);
    return {r.begin(), r.end()};
}

void TSollecitazioniMaschiSolver::SollecitazioniGruppo(const std::vector<int>& maschi, corlin::TTipoVerifica tipo,
                                                       bool valutazione, TMatriceSollMaschio& m)
{
    // Covers the callback below as well, which reads nodi_ and calcolo_ without a lock of its own.
    std::lock_guard<std::mutex> blocco(mutex_);
    InviluppoValoriMaschio(inviluppi_, tipo, m, false, valutazione,
                           [&](int c) { return ValoriGruppoLocked(maschi, c, tipo); });
}

TSollCondizioneMaschio TSollecitazioniMaschiSolver::SollecitazioniGruppoCondizione(const std::vector<int>& maschi,
                                                                                   int condizione,
                                                                                   corlin::TTipoVerifica tipo)
{
    std::lock_guard<std::mutex> blocco(mutex_);
    const std::vector<double> v = ValoriGruppoLocked(maschi, condizione, tipo);
    TSollCondizioneMaschio r{};
    // Moves the flat list to components 1 to 6: v[0] goes to r[0][1] and v[11] to r[1][6], while
    // component 0 stays zero.
    for (std::size_t s = 0; s < 2; ++s)
        for (std::size_t j = 1; j <= 6; ++j)
            r[s][j] = v[6 * s + j - 1];
    return r;
}

// VerificaPareteMuratura asks this before it starts on the piers, so that missing rows end as a
// failed wall with a message instead of an exception halfway.
bool TSollecitazioniMaschiSolver::RighePresenti(int maschio)
{
    std::lock_guard<std::mutex> blocco(mutex_);
    return calcolo_.BordoPiastraPresente(maschio);
}

// Default for a source of forces that cannot add up a group. It throws because leaving the matrix
// as it was would pass for a result.
void ISollecitazioniMaschi::SollecitazioniGruppo(const std::vector<int>&, corlin::TTipoVerifica, bool,
                                                 TMatriceSollMaschio&)
{
    throw vantor::EMovra("Sollecitazioni di una parete composta da più pareti del modello non disponibili");
}

TSollCondizioneMaschio TSollecitazioniMaschiSolver::SollecitazioniCondizione(int maschio, int condizione,
                                                                              corlin::TTipoVerifica tipo)
{
    std::lock_guard<std::mutex> blocco(mutex_);
    if (!nodiLetti_) {
        calcolo_.GetNodiBordoPiastre(nodi_);
        nodiLetti_ = true;
    }
    // The operator[] below does not check its index, so the number has to be tested first.
    ControllaRigheMaschio(maschio, nodi_);
    const std::vector<double> v =
        ValoriMaschio(calcolo_, nodi_[static_cast<std::size_t>(maschio)], maschio, condizione, tipo);
    TSollCondizioneMaschio r{};
    for (std::size_t s = 0; s < 2; ++s)
        for (std::size_t j = 1; j <= 6; ++j)
            r[s][j] = v[6 * s + j - 1];
    return r;
}

// Gathers for the whole building what the walls share: accelerations by limit state, height and
// base level from the nodes, and first periods. Without solver input the height and base level
// keep their initial values, and a calculation without modes is accepted too.
TDatiSismiciPareti PreparaDatiSismiciPareti(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calcolo)
{
    TDatiSismiciPareti d;
    std::array<nubrel::TSpettroSito, 4> sp;
    nubrel::TSpettroDM dm;
    m.DatiGenModello.getValoriSpettro(true, true, GravitaPareti, sp, dm);
    // The spectra come in the order SLV, SLD, SLC, SLO.
    const int tipi[4] = {corlin::TV_SLV, corlin::TV_SLD, corlin::TV_SLC, corlin::TV_SLO};
    for (int i = 0; i < 4; ++i) {
        const auto& s = sp[static_cast<std::size_t>(i)];
        // Stored under the limit state's own enumerator, not in the order of arrival. With ag =
        // 0.25, SsOrizz = 1.2 and St = 1 the value is 0.25 * 980.6 * 1.2 = 294.18 cm/s².
        d.AgS[static_cast<std::size_t>(tipi[i])] = s.ag * GravitaPareti * s.SsOrizz * s.St;
    }
    d.CoeffProt = m.DatiGenModello.getCoeffProt();
    const corlin::TSefInput* in = calcolo.GetPSefInput();
    if (in) {
        double zMin = 0, zMax = 0;
        bool primo = true;
        // Nodes count from 1, and the second bound covers a count larger than the array.
        for (int k = 1; k <= in->NumNodi && k < static_cast<int>(in->Nodi.size()); ++k) {
            const double z = in->Nodi[static_cast<std::size_t>(k)].Z;
            // The first node sets both limits. Starting from 0 would add the distance from the
            // origin to the height of a building whose base lies at 500.
            zMin = primo ? z : std::min(zMin, z);
            zMax = primo ? z : std::max(zMax, z);
            primo = false;
        }
        d.HEdificio = zMax - zMin;
        d.QuotaBase = zMin;
    }
    try {
        double tx = 0, ty = 0;
        calcolo.getPrimiPeriodi(corlin::TV_SLV, tx, ty);
        // A period that is not positive is stored as 0, which PeriodiFuoriPianoParete reads as
        // unknown and replaces with T1.
        d.T1X = tx > 0 ? tx : 0;
        d.T1Y = ty > 0 ? ty : 0;
        // Of two valid periods the shorter is kept, so 0.45 and 0.30 give 0.30. If one is zero,
        // the maximum picks the other, and 0 and 0.30 give 0.30 as well.
        if (tx > 0 && ty > 0)
            d.T1 = std::min(tx, ty);
        else
            d.T1 = std::max(tx, ty);
    } catch (const vantor::EMovra&) {
        // A calculation without modes: the out-of-plane action is then
        // taken at its floor value a·S.
        d.T1 = 0;
    }
    return d;
}

// Gives the building periods along the directions in which the wall's normal has a component. A
// wall along X, (500, 0), has its normal along Y and gets T1Y; an oblique wall gets both. The list
// is never empty: the normal has unit length, so at least one component passes the threshold, and
// a wall without length falls back on T1.
std::vector<double> PeriodiFuoriPianoParete(double dx, double dy, const TDatiSismiciPareti& s)
{
    const double l = std::hypot(dx, dy);
    if (!(l > 0) || !std::isfinite(l))
        return {s.T1};
    // The normal's components: |dy|/l along X, |dx|/l along Y. A component
    // under 1e-3 (a wall within 0.06° of an axis) is none.
    const double nx = std::fabs(dy) / l, ny = std::fabs(dx) / l;
    std::vector<double> t;
    if (nx > 1e-3)
        t.push_back(s.T1X > 0 ? s.T1X : s.T1);
    if (ny > 1e-3)
        t.push_back(s.T1Y > 0 ? s.T1Y : s.T1);
    // Two equal periods would only repeat the same check.
    if (t.size() == 2 && t[0] == t[1])
        t.pop_back();
    return t;
}

TMaterialeMaschio MaterialeMaschio(const vantor2::TMaterGenerico& g, const vantor2::TTaglioMuratura& taglio)
{
    TMaterialeMaschio m;
    m.fk = g.fk;
    m.fvk0 = g.fk2;
    m.tau0 = taglio.Tau0;
    m.Tau0DaRapporto = taglio.Tau0DaRapporto;
    m.GammaM = g.Gamma;
    // The material has one partial factor, which serves compression and shear alike.
    m.GammaTaglio = g.Gamma;
    m.E = g.E;
    // Poisson's ratio of an isotropic material, E / 2G - 1, held between 0 and 0.5. E = 1500 and G
    // = 600 give 0.25; G = 800 would give -0.06 and becomes 0. Without G the ratio is 0, which
    // avoids dividing by zero.
    m.Nu = g.G > 0 ? std::clamp(g.E / (2.0 * g.G) - 1.0, 0.0, 0.5) : 0.0;
    m.PesoSpecifico = g.PesoSpecifico;
    return m;
}

// The texts given here come first, then those of the NTC routine, and the 3274 routine is asked
// when the NTC one leaves the text empty. Changing the order could change the message of a code
// number that more than one of them knows.
std::string TestoCodiceMaschioMuratura(uint8_t codice)
{
    switch (codice) {
    case CodMaschioGeometriaNulla: return "Lunghezza o spessore del maschio nulli: verifica non eseguibile.";
    case CodMaschioMaterialeNullo:
        return "Materiale muratura senza resistenza (fk o coefficiente parziale nulli): verifica non eseguibile.";
    case CodMaschioRigheMancanti:
        return "Nodi di bordo del maschio non presenti nei risultati del calcolo: verifica non eseguita, ripetere il "
               "calcolo della struttura.";
    case 9: return "Verifica a pressoflessione non soddisfatta (Coefficiente phi non calcolabile).";
    default: break;
    }
    std::string t;
    TestoEsitoMuraturaNTC(codice, t);
    if (t.empty())
        TestoEsitoMuratura3274(codice, t);
    return t;
}

// VerificaPareteMuratura reads Pezzi, Lunghezze and Altezze with one index, so they must keep the
// same order and number of entries. With a non-zero Codice the function returns before filling
// them, and the caller names the opening if Foro is not negative.
TMaschiPareteMuratura MaschiPareteMuratura(const checkdata::TParete& parete, const nubrel::TMur& muro, double L)
{
    TMaschiPareteMuratura r;
    // The solid strips and the free heights as the walls with openings of
    // every material take them; the spandrels over and under the openings
    // carry no check of their own (the model gives them no tie nor lintel
    // that could take their tension, NTC 2018 §7.8.2.2.4).
    const TGeometriaAperture g = GeometriaPareteAperture(L, muro.Altezza, ForiPareteAperture(parete, muro));
    r.Codice = g.Codice;
    r.Foro = g.Foro;
    if (g.Codice != 0)
        return r;
    TGeometriaAperture soloMaschi = g;
    // Without the beams the pieces are the piers alone, in line with the lengths and heights taken
    // from g.Maschi below.
    soloMaschi.Travi.clear();
    r.Pezzi = PezziPareteAperture(muro, soloMaschi, InizioPareteDaFilo(parete));
    for (const auto& m : g.Maschi) {
        r.Lunghezze.push_back(m.L());
        r.Altezze.push_back(m.ZTesta - m.ZBase);
    }
    return r;
}

namespace murint {

// Fills the data for the check of one pier from the wall's record, the model's masonry material
// and the general settings. For a pier between openings L is its own length and hMaschio its free
// height, while h remains the height of the whole wall.
TDatiMaschio DatiMaschio(const TContestoPareti& c, const checkdata::TParete& parete, const TDatiMuroMaschi& w,
                         float L)
{
    TDatiMaschio d;
    const auto& m = *c.Modello;
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    // Stops on a number outside 1 to 10 before it is used to look up strengths.
    if (w.NumMateriale < 1 || w.NumMateriale > 10)
        vantor::LanciaRangeError(w.NumMateriale, 1, 10);
    d.Mat = MaterialeMaschio(m.EditorMateriali.Generico(vantor2::TTipoMateriale::Muratura, w.NumMateriale),
                             m.EditorMateriali.TaglioMuratura(w.NumMateriale));
    d.t = parete.Spess;
    d.h = parete.H;
    d.L = L;
    d.Pezzo = w.Pezzo;
    d.hMaschio = w.Pezzo && w.AltezzaMaschio > 0 ? w.AltezzaMaschio : d.h;
    // The wall's mid-height above the base of the building.
    d.Z = std::max(parete.Pai.Z, parete.Paf.Z) + d.h / 2 - c.DatiSismici.QuotaBase;
    // The direction's sign does not matter, so the wall's two ends may be swapped without effect.
    d.PeriodiFuoriPiano = PeriodiFuoriPianoParete(double(parete.Pf.X) - parete.Pi.X,
                                                  double(parete.Pf.Y) - parete.Pi.Y, c.DatiSismici);
    d.Amplificazione = dg.Piani[parete.Piano].IncrementoAzioni;
    // Whatever is not a new design counts as an assessment, and this flag later selects the matrix
    // with one row per combination.
    d.Valutazione = dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    d.ModoValutazione = static_cast<int>(dg.Codici.TipoIntervento);
    d.ClasseUso = dg.Sito.ClasseUso;
    d.Metodo = dg.Codici.MetodoVerifica;
    d.Normativa = dg.Codici.Normativa;
    return d;
}

// Refuses a pier whose length, thickness, fk or partial factor is not a positive finite number.
// Zero means go on; with another code it is left to the caller to mark the pier's record, since
// here it goes no further than the message list.
uint8_t ControllaDatiMaschio(const TDatiMaschio& d, const checkdata::TParete& parete, const TDatiMuroMaschi& w,
                             int maschio)
{
    uint8_t codice = 0;
    // The negated comparisons catch NaN too, which d.L <= 0 would let through. Geometry is tested
    // first, so a pier with both faults reports that one.
    if (!(d.L > 0) || !(d.t > 0) || !std::isfinite(d.L) || !std::isfinite(d.t))
        codice = CodMaschioGeometriaNulla;
    else if (!(d.Mat.fk > 0) || !(d.Mat.GammaM > 0) || !std::isfinite(d.Mat.fk) || !std::isfinite(d.Mat.GammaM))
        codice = CodMaschioMaterialeNullo;
    if (codice != 0 && w.Messaggi)
        w.Messaggi->push_back("Parete " + std::to_string(parete.Ni) + "-" + std::to_string(parete.Nf) + " p." +
                              std::to_string(parete.Piano) + ", maschio " + std::to_string(maschio) + ": " +
                              TestoCodiceMaschioMuratura(codice));
    return codice;
}

// Gives a pier's envelope forces, scaled by the storey's factor on request. For a strip between
// openings combSingola is looked at before the assessment flag, whereas InviluppoValoriMaschio,
// which serves whole walls, looks at the assessment first.
void SollecitazioniAmplificate(const TContestoPareti& c, const TDatiMaschio& d, int maschio,
                               corlin::TTipoVerifica tipo, bool combSingola, bool amplifica, TMatriceSollMaschio& m)
{
    if (!c.Sollecitazioni)
        throw vantor::EMovra("Sollecitazioni delle pareti non disponibili: eseguire il calcolo della struttura");
    if (d.Pezzo) {
        // A pier of a wall with openings: the two ends of its own strip.
        if (combSingola)
            c.Sollecitazioni->SollecitazioniPezziCombSingola(maschio, {*d.Pezzo}, tipo, m);
        else
            c.Sollecitazioni->SollecitazioniPezzi(maschio, {*d.Pezzo}, tipo, d.Valutazione, m);
    } else
        c.Sollecitazioni->Sollecitazioni(maschio, tipo, d.Valutazione, combSingola, m);
    // Two end sections are expected, and a shorter matrix stops here instead of at the first
    // reading of m[1].
    if (m.size() < 2)
        vantor::LanciaRangeError(1, 0, static_cast<long long>(m.size()) - 1);
    // Scaling comes last, so the factor applies once to the finished envelope and not to each load
    // condition.
    if (amplifica)
        checkdata::AmplificaMatriceSollecitazioni(d.Amplificazione, m);
}

} // namespace murint

// Checks one masonry wall and writes the outcome into parete. A false return has two meanings: the
// wall failed, with EsitoVerifica set to EV_KO, or the check was not asked for, with EsitoVerifica
// left as it was. A missing model and numbers out of range throw instead.
bool VerificaPareteMuratura(const TContestoPareti& c, checkdata::TParete& parete, uint8_t InviluppoBase,
                            std::vector<std::string>* messaggi)
{
    if (!c.Modello)
        throw vantor::EMovra("Modello non disponibile per la verifica delle pareti");
    const auto& m = *c.Modello;
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    // The preference counts for assessments; a new design checks the wall whatever it says.
    if (dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto &&
        c.PreferenzePGA.VerificaPareteMuratura == 0)
        return false;
    if (parete.Elem.Conta() < 1)
        vantor::LanciaRangeError(1, 0, parete.Elem.Conta());
    // Elements count from 1. The first one stands for the whole wall, since its material and plate
    // group are used for all the piers.
    const auto& id = parete.Elem.Id[1];
    const auto muro = m.Muri.getMuro(id.LocNum, id.LocPia);
    TDatiMuroMaschi w;
    w.IndicePrimoMaschio = muro.IndiceSef[0];
    w.NumMateriale = muro.NumMateriale;
    w.Messaggi = messaggi;
    // Without a positive plate group number there are no solver forces to check the wall with.
    if (w.IndicePrimoMaschio <= 0) {
        parete.EsitoVerifica = checkdata::EV_KO;
        if (messaggi)
            messaggi->push_back("Parete " + std::to_string(parete.Ni) + "-" + std::to_string(parete.Nf) + " p." +
                                std::to_string(parete.Piano) + ": parete assente nel modello di calcolo.");
        return false;
    }
    // The model has one plate group per wall. A wall without openings is
    // one pier over its whole outline; a wall with openings is checked pier
    // by pier, each on the strip of the plate group between the openings.
    const vantor::TVetPointS pol = m.Muri.getPoligono2D(id.LocNum, id.LocPia);
    if (pol.size() > 1001)
        vantor::LanciaRangeError(static_cast<long long>(pol.size()), 0, 1001);
    float xMin = 32000, xMax = -32000;
    for (const auto& p : pol) {
        xMin = std::min(xMin, p.X);
        xMax = std::max(xMax, p.X);
    }
    // An empty outline gives length 0; the starting bounds would otherwise leave -64000.
    const float Lparete = pol.empty() ? 0.0f : xMax - xMin;
    struct TPier {
        float L;
        const TPezzoMaschio* Pezzo;
        double h;
    };
    std::vector<TPier> maschi;
    // Declared outside the branch below because the piers keep pointers into its Pezzi. It has to
    // live until the last pier is checked, and Pezzi must not change size once the pointers are
    // taken.
    TMaschiPareteMuratura aperture;
    if (muro.NumFori > 0) {
        aperture = MaschiPareteMuratura(parete, muro, Lparete);
        if (aperture.Codice != 0) {
            // No pier to check: the wall fails with the reason in its messages.
            parete.NumPezzi = 1;
            parete.Luci.Set<float>(0, Lparete);
            uint8_t* b = parete.VerMurDM08.data() + MurNtc::OffsetBlocco(InviluppoBase);
            // Clears the block of this limit state, so no figures of an earlier run stay beside
            // the code; the other blocks are untouched.
            std::memset(b, 0, MurNtc::Blocco);
            b[MurNtc::Eseguito] = 1;
            b[MurNtc::CodSnellezza] = b[MurNtc::PF1] = b[MurNtc::PF0] = aperture.Codice;
            parete.EsitoVerifica = checkdata::EV_KO;
            if (messaggi)
                messaggi->push_back("Parete " + std::to_string(parete.Ni) + "-" + std::to_string(parete.Nf) +
                                    " p." + std::to_string(parete.Piano) +
                                    (aperture.Foro >= 0 ? ", apertura " + std::to_string(aperture.Foro + 1) : "") +
                                    ": " + TestoCodicePareteAperture(aperture.Codice));
            return false;
        }
        // The record keeps twenty piers.
        if (aperture.Pezzi.size() > 20)
            vantor::LanciaRangeError(static_cast<long long>(aperture.Pezzi.size()), 1, 20);
        for (std::size_t k = 0; k < aperture.Pezzi.size(); ++k)
            maschi.push_back({static_cast<float>(aperture.Lunghezze[k]), &aperture.Pezzi[k], aperture.Altezze[k]});
    } else
        maschi.push_back({Lparete, nullptr, 0.0});
    // Forces at rows the results lack would be zeros, a pass on a check
    // never made: the wall is refused, its code and message saying why.
    if (c.Sollecitazioni) {
        int mancante = 0;
        for (std::size_t k = 0; k < maschi.size() && mancante == 0; ++k) {
            // Strips between openings share the wall's group. A wall without openings has one
            // entry, k = 0, and arrives at the same number.
            const int g = maschi[k].Pezzo ? w.IndicePrimoMaschio : static_cast<int>(k) + w.IndicePrimoMaschio;
            if (!c.Sollecitazioni->RighePresenti(g))
                mancante = g;
        }
        if (mancante != 0) {
            parete.NumPezzi = 1;
            parete.Luci.Set<float>(0, Lparete);
            // This block belongs to the record of unreinforced masonry under these two codes. For
            // the other cases EsitoVerifica and the message carry the refusal.
            if (parete.TipoMuratura != checkdata::TMuratura_Arm &&
                (parete.Normativa == vantor::TNormativa::DM2008 || parete.Normativa == vantor::TNormativa::DM2018)) {
                uint8_t* b = parete.VerMurDM08.data() + MurNtc::OffsetBlocco(InviluppoBase);
                std::memset(b, 0, MurNtc::Blocco);
                b[MurNtc::Eseguito] = 1;
                b[MurNtc::CodSnellezza] = b[MurNtc::PF1] = b[MurNtc::PF0] = CodMaschioRigheMancanti;
            }
            parete.EsitoVerifica = checkdata::EV_KO;
            if (messaggi)
                messaggi->push_back("Parete " + std::to_string(parete.Ni) + "-" + std::to_string(parete.Nf) +
                                    " p." + std::to_string(parete.Piano) + ", piastra " + std::to_string(mancante) +
                                    ": " + TestoCodiceMaschioMuratura(CodMaschioRigheMancanti));
            return false;
        }
    }
    parete.NumPezzi = static_cast<uint8_t>(maschi.size());
    bool esito = true;
    for (int i = 1; i <= parete.NumPezzi; ++i) {
        const TPier& pm = maschi[static_cast<std::size_t>(i - 1)];
        const float L = pm.L;
        // The offset is in bytes, four per float, so the third pier's length goes at 8.
        parete.Luci.Set<float>(4 * static_cast<std::size_t>(i - 1), L);
        // A fresh copy for each pier, so the strip and height of one do not carry over to the
        // next.
        TDatiMuroMaschi wi = w;
        wi.Pezzo = pm.Pezzo;
        wi.AltezzaMaschio = pm.h;
        // The piers of a wall with openings share the wall's plate group.
        const int maschio = pm.Pezzo ? w.IndicePrimoMaschio : i - 1 + w.IndicePrimoMaschio;
        bool ok = true;
        // Reinforced masonry is picked first, whatever the code; the other walls go by Normativa.
        // Each family writes to its own record with its own stride, so the third pier under DM2018
        // starts at 2 * MurNtc::Pezzo.
        if (parete.TipoMuratura == checkdata::TMuratura_Arm)
            ok = VerificaMaschioMuraturaArmata(c, parete, wi, InviluppoBase, maschio,
                                               parete.VerMurArm.data() + MurArm::Pezzo * std::size_t(i - 1), L);
        else if (parete.Normativa == vantor::TNormativa::Norm2 || parete.Normativa == vantor::TNormativa::Eurocodici)
            ok = VerificaMaschioMuraturaDM05(c, parete, wi, InviluppoBase, maschio,
                                             parete.VerMurDM05.data() + MurDM05::Pezzo * std::size_t(i - 1), L);
        else if (parete.Normativa == vantor::TNormativa::DM2008 || parete.Normativa == vantor::TNormativa::DM2018)
            ok = VerificaMaschioMuraturaDM08(c, parete, wi, InviluppoBase, maschio,
                                             parete.VerMurDM08.data() + MurNtc::Pezzo * std::size_t(i - 1), L);
        // The pier has already been checked when the results are joined, so a failure does not
        // keep the later piers from being checked and recorded.
        esito = esito && ok;
    }
    parete.EsitoVerifica = esito ? checkdata::EV_OK : checkdata::EV_KO;
    return esito;
}

} // namespace checks
