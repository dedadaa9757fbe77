/*
 * Turns solver results into the quantities the checks work on: soil pressures, the loads on a
 * footing, the capacity-design shears of a member and the bracing verdict. The longest path is the
 * footing's: node reactions are enveloped per check situation, turned into the footing's axes,
 * joined by characteristic values, scaled for overstrength and laid out as load rows. The soil
 * pressure functions and getDatiInviluppoCV throw for a model under PGA assessment, while the node
 * reactions are computed for it as well. Nothing is kept between calls; results leave through
 * return values and reference arguments.
 */
#include "checks/contract/UPreparaDatiVerifiche.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

vantor::TNormativa pdvNormativa(const nubrel::TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
}

bool pdvValutazione(const nubrel::TInputMovra& m)
{
    return checkdata::ValutazionePGAModello(m);
}

// Returns quietly unless the model is under PGA assessment, so it can stand in front of a linear
// calculation as a guard; `cosa` becomes the start of the message.
void pdvRifiutaPGA(const nubrel::TInputMovra& m, const char* cosa)
{
    if (pdvValutazione(m))
        throw vantor::EMovra(std::string(cosa) + " del calcolo PGA non disponibili dal calcolo lineare");
}

} // namespace

// ---------------------------------------------------------------------------
namespace {

// The one-combination characteristic definition of the permanent and
// variable conditions (the concomitant values of a node's reactions).
void pdvDefinizioneCV(const nubrel::TInputMovra& modello, corlin::TDatiInviluppo& def)
{
    const auto& dg = modello.DatiGenModello;
    // Filled as a local and moved into `def` at the end, so an exception on the way leaves the
    // caller's definition untouched.
    corlin::TDatiInviluppo d;
    const vantor::TNormativa norma = pdvNormativa(modello);
    // Entry 0 is a -1 placeholder, which lets an action have the same index here and in C,
    // starting from 1. The two DM codes give three actions (`ultima` is 3), the others two
    // (`ultima` is 2).
    if (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018)
        d.PosAzioni = {-1, dg.getPosAzione(1), dg.getPosAzione(14), dg.getPosAzione(2)};
    else
        d.PosAzioni = {-1, dg.getPosAzione(1), dg.getPosAzione(2)};
    d.NumComb = 1;
    // The model's option picks the kind of the coefficients, 5 or 0.
    // CalcolaReazioniNodoCombinazioni picks the kind of the reactions they multiply in the same
    // way but from in.InviluppoBase, so the two flags have to agree.
    const int tipo = dg.StrutturaDatiGenerali.Opzioni.InviluppoBase != 0 ? 5 : 0;
    const int ultima = static_cast<int>(d.PosAzioni.size()) - 1;
    // The only combination sits at index 0 of C. Groups 4 and 5 are the ones the node reactions
    // read later.
    for (int gruppo = 0; gruppo <= 7; ++gruppo)
        for (int j = 1; j <= ultima; ++j)
            d.C(gruppo, j, 0) = dg.GetValCombinazione(tipo, gruppo, 0, 1, j);
    def = std::move(d);
}

} // namespace

// The refusal belongs to this public entry only: CalcolaReazioniNodoCombinazioni calls
// pdvDefinizioneCV directly, because it must also work under assessment.
void getDatiInviluppoCV(const nubrel::TInputMovra& modello, corlin::TDatiInviluppo& def)
{
    if (pdvValutazione(modello))
        throw vantor::EMovra("Chiamata non valida a alla routine \"getDatiInviluppoCV\"");
    pdvDefinizioneCV(modello, def);
}

// ---------------------------------------------------------------------------
DatiTipoTens DatiTipoTensioni(const nubrel::TInputMovra& modello)
{
    DatiTipoTens t;
    t.Tipo = pdvValutazione(modello) ? 1 : 2;
    return t;
}

namespace {
// The four soil pressure functions call this before they reach the solver, so a PGA model ends in
// an exception and never receives pressures of the linear calculation.
void pdvControllaTipoTens(const nubrel::TInputMovra& modello)
{
    if (DatiTipoTensioni(modello).Tipo == 1)
        pdvRifiutaPGA(modello, "Tensioni sul terreno");
}
} // namespace

std::vector<corlin::TVetTensioniTerreno> TensioniTerrenoTraviFondazione(const nubrel::TInputMovra& modello,
                                                                        corlin::TDatiCalcoloSEF& calcolo,
                                                                        int condizione, corlin::TTipoVerifica tipo)
{
    pdvControllaTipoTens(modello);
    return corlin::CalcoloTensioniTerrenoAste(calcolo, condizione, tipo);
}

corlin::TVetTensioniTerreno TensioniTerrenoTraveFondazione(int asta, const nubrel::TInputMovra& modello,
                                                          corlin::TDatiCalcoloSEF& calcolo, int condizione,
                                                          corlin::TTipoVerifica tipo)
{
    pdvControllaTipoTens(modello);
    return corlin::CalcoloTensioniTerrenoAsta(calcolo, asta, condizione, tipo);
}

std::vector<std::vector<corlin::TVetTensioniTerreno>> TensioniTerrenoPiastreFondazione(
    const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo, int condizione, corlin::TTipoVerifica tipo)
{
    pdvControllaTipoTens(modello);
    return corlin::CalcoloTensioniTerrenoPiastre(calcolo, condizione, tipo);
}

std::vector<corlin::TVetTensioniTerreno> TensioniTerrenoPiastraFondazione(int gruppo, const nubrel::TInputMovra& modello,
                                                                         corlin::TDatiCalcoloSEF& calcolo,
                                                                         int condizione, corlin::TTipoVerifica tipo)
{
    pdvControllaTipoTens(modello);
    return corlin::CalcoloTensioniTerrenoPiastra(calcolo, gruppo, condizione, tipo);
}

// ---------------------------------------------------------------------------
bool RuotaCoppiaAssiLocali(int modo, double angoloGradi, double x, double y, double& xr, double& yr)
{
    const double a = angoloGradi * M_PI / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // Both modes swap the pair at angle 0, giving (y, x), and differ in the sense of rotation: for
    // x = 1, y = 0 at 90 degrees, mode 0 gives about (1, 0) and mode 1 about (-1, 0).
    switch (modo) {
    case 0:
        xr = y * c + x * s;
        yr = x * c - y * s;
        return true;
    case 1:
        xr = y * c - x * s;
        yr = y * s + x * c;
        return true;
    default:
        xr = yr = 0;
        return false;
    }
}

namespace {

// The actions on the foundation from the node's reactions Rx Ry Rz Rfx Rfy
// Rfz (forces and couples of the support on the structure, global axes):
// the foundation takes them with the opposite sign (N = Rz stays the
// compression), turned into its own axes x, y at `angolo` degrees from the
// global ones, where its sides B and L lie. Mode 0 of the pair rotation
// would exchange x and y at angle 0, so that a force along the side B
// would bend the footing across L.
TSollLoc pdvSollDaReazioni(const corlin::TSefVal6& r, double angolo)
{
    TSollLoc s;
    // The vertical reaction is the one component that keeps its sign; the other five are reversed
    // below.
    s.N = r[2];
    // With r[0] = 10, r[1] = 0 and 90 degrees, c is about 0 and sn is 1, so Tx is about 0 and Ty
    // is 0 - (0 - 10) = 10.
    const double a = angolo * M_PI / 180.0, c = std::cos(a), sn = std::sin(a);
    // 0 - v, not -v: a reaction of nothing stays +0 (never "-0.00" in a table).
    s.Tx = 0.0 - (r[0] * c + r[1] * sn);
    s.Ty = 0.0 - (r[1] * c - r[0] * sn);
    s.Mx = 0.0 - (r[3] * c + r[4] * sn);
    s.My = 0.0 - (r[4] * c - r[3] * sn);
    return s;
}

// Rebuilds `riga` from nothing: entry 0 unused, 1 from the minimum set, 2 from the maximum set.
// The characteristic fields go back to zero here, so pdvCaratteristiche has to run after this
// function, not before.
void pdvReazioniInviluppo(const TInputReazioniNodo& in, corlin::TPreparaDatiInviluppo& inv, corlin::TTipoVerifica tipo,
                          int gruppo, TVetSollLoc& riga)
{
    corlin::TInviluppoNodo r;
    // The seismic or static filter touches the base kind only. With InviluppoBase set, or for
    // another kind, the node is enveloped over the combinations `inv` holds for that kind.
    if (in.CombinazioniBase != TCombinazioniBase::Tutte && tipo == in.TipoBase && !in.InviluppoBase) {
        const auto def = DefinizioneCombinazioniBase(inv, tipo, in.CombinazioniBase == TCombinazioniBase::Sismiche);
        // A filter that leaves no combination is an error naming the node; otherwise the footing
        // could be checked against loads that no combination produced.
        if (def.NumComb < 1)
            throw vantor::EMovra("Nessuna combinazione " +
                                 std::string(in.CombinazioniBase == TCombinazioniBase::Sismiche ? "sismica"
                                                                                                : "non sismica") +
                                 " per le reazioni del nodo " + std::to_string(in.Nodo));
        r = in.Master ? inv.getReazNodoMasterUtente(in.Nodo, tipo, def, gruppo)
                      : inv.getReazNodoUtente(in.Nodo, tipo, def, gruppo);
    } else {
        r = in.Master ? inv.getReazNodoMaster(in.Nodo, tipo, gruppo) : inv.getReazNodo(in.Nodo, tipo, gruppo);
    }
    const double ang = in.Angolo1 + in.Angolo2;
    riga.assign(3, TSollLoc{});
    riga[1] = pdvSollDaReazioni(r.Min, ang);
    riga[2] = pdvSollDaReazioni(r.Max, ang);
}

// The one-combination characteristic envelope evaluated at the node: the
// reactions of each load condition weighted by its coefficient.
corlin::TSefVal6 pdvReazioneCaratteristica(const TInputReazioniNodo& in, const corlin::TDatiInviluppo& cv,
                                           corlin::TDatiCalcoloSEF& calcolo, corlin::TTipoVerifica tipo, int gruppo)
{
    corlin::TSefVal6 somma{};
    for (int j = 1; j < static_cast<int>(cv.PosAzioni.size()); ++j) {
        const int cond = cv.PosAzioni[static_cast<std::size_t>(j)];
        const float c = cv.C(gruppo, j, 0);
        // An action the model lacks has a position below 1 and adds nothing; a zero coefficient
        // also spares fetching the reactions of the whole condition.
        if (cond < 1 || c == 0.0f)
            continue;
        const auto tutte = in.Master ? calcolo.GetReazNodiMaster(cond, tipo) : calcolo.GetReazNodi(cond, tipo);
        const auto& r = vantor::At(tutte, in.Nodo);
        for (std::size_t k = 0; k < 6; ++k)
            somma[k] += c * r[k];
    }
    return somma;
}

// Adds the characteristic moments and shears to a row without touching its envelope values. A row
// still empty is first grown to three zero entries, which is enough for pdvBloccoOtto to write its
// block.
void pdvCaratteristiche(const TInputReazioniNodo& in, const corlin::TDatiInviluppo& cv, corlin::TDatiCalcoloSEF& calcolo,
                        corlin::TTipoVerifica tipo, int gruppo, TVetSollLoc& riga)
{
    const TSollLoc s = pdvSollDaReazioni(pdvReazioneCaratteristica(in, cv, calcolo, tipo, gruppo), in.Angolo1 + in.Angolo2);
    if (riga.size() < 3)
        riga.resize(3);
    // Both entries get the same values, so it makes no difference below whether a characteristic
    // value is read from E1 or E2.
    for (std::size_t e = 1; e <= 2; ++e) {
        riga[e].Mx_Cv = s.Mx;
        riga[e].My_Cv = s.My;
        riga[e].Tx_Cv = s.Tx;
        riga[e].Ty_Cv = s.Ty;
    }
}

// V(M): the larger shear magnitude with the sign opposite to the moment's
// (the shear that adds to a moment about x; about y its opposite).
double pdvTaglioRegola(double m, double v1, double v2)
{
    // For m = 5, v1 = -3 and v2 = 2 the magnitude is 3 and the result -3; for m = -5 it is +3. A
    // zero moment gives no sign to oppose, so the shear stays positive.
    const double v = std::max(std::fabs(v2), std::fabs(v1));
    if (m == 0.0)
        return v;
    return m > 0 ? -v : v;
}

// Writes eight load rows from one situation's minimum and maximum sets. An empty row returns at
// once and leaves the block as it was, which for a fresh table means zeros.
void pdvBloccoOtto(const TVetSollLoc& riga, std::array<std::array<float, 5>, 100>& b)
{
    if (riga.size() < 3)
        return;
    const TSollLoc& E1 = riga[1];
    const TSollLoc& E2 = riga[2];
    auto metti = [&](int r, double n, double mx, double my, double tx, double ty) {
        auto& x = b[static_cast<std::size_t>(r)];
        x = {static_cast<float>(n), static_cast<float>(mx / 100.0), static_cast<float>(my / 100.0),
             static_cast<float>(tx), static_cast<float>(ty)};
    };
    // Rows 0 to 3 take N from the maximum set, rows 4 to 7 from the minimum set. In each group of
    // four the envelope acts in one direction at a time while the other direction takes its
    // characteristic values: first and last row bend about x, the middle two about y.
    for (int h = 0; h < 2; ++h) {
        const double N = h == 0 ? E2.N : E1.N;
        const int o = 4 * h;
        metti(o + 0, N, E2.Mx, E2.My_Cv, E1.Tx_Cv, pdvTaglioRegola(E2.Mx, E1.Ty, E2.Ty));
        // In the foundation's right-handed axes a shear Tx turns about y the
        // way a positive My does (the moment at the base grows by H Tx),
        // while Ty turns about x against Mx: the shear that adds to the
        // moment has its sign for My and the opposite one for Mx. The sign
        // is that of the row's own moment: taken from the other reaction
        // set, a seismic envelope (whose two sets bend the opposite ways)
        // would take H Tx off the moment about y.
        metti(o + 1, N, E2.Mx_Cv, E1.My, 0.0 - pdvTaglioRegola(E1.My, E1.Tx, E2.Tx), E1.Ty_Cv);
        metti(o + 2, N, E1.Mx_Cv, E2.My, 0.0 - pdvTaglioRegola(E2.My, E1.Tx, E2.Tx), E1.Ty_Cv);
        metti(o + 3, N, E1.Mx, E1.My_Cv, E1.Tx_Cv, pdvTaglioRegola(E1.Mx, E1.Ty, E2.Ty));
    }
}

} // namespace

corlin::TDatiInviluppo DefinizioneCombinazioniBase(const corlin::TPreparaDatiInviluppo& inviluppo,
                                                   corlin::TTipoVerifica tipo, bool sismiche)
{
    corlin::TDatiInviluppo out;
    corlin::TDatiInviluppo una;
    const int n = inviluppo.getDatiInviluppi(tipo);
    // Combinations are numbered from 1 in `inviluppo` but from 0 in `out`. If 2 and 4 out of four
    // are seismic, they become columns 0 and 1 and NumComb ends at 2.
    for (int j = 1; j <= n; ++j) {
        if (inviluppo.CombSismica(tipo, j) != sismiche)
            continue;
        inviluppo.getDatiInviluppoCombSingola(tipo, j, una);
        // The first match supplies the action positions for the whole definition, so the
        // coefficient rows of later matches are read against that same list.
        if (out.NumComb == 0)
            out.PosAzioni = una.PosAzioni;
        // Row 0 is copied too, and the rows are capped at the solver's limit. Zero coefficients
        // are not written, which relies on untouched entries of C reading as zero.
        const int righe = std::min(static_cast<int>(una.PosAzioni.size()), corlin::MaxAzioniSef);
        for (int g = 0; g < corlin::NumTipiElementoInviluppo; ++g)
            for (int r = 0; r < righe; ++r)
                if (const float c = una.C(g, r, 0); c != 0.0f)
                    out.C(g, r, out.NumComb) = c;
        ++out.NumComb;
    }
    return out;
}

void CalcolaReazioniNodoCombinazioni(const nubrel::TInputMovra& modello, const TInputReazioniNodo& in,
                                     corlin::TPreparaDatiInviluppo& inviluppo, corlin::TDatiCalcoloSEF& calcolo,
                                     TMatSollLoc& reaz1, TMatSollLoc& reaz2, TTabellaCarichiPlinto& tabella)
{
    // Under assessment too: the envelope is the caller's, at a step of the
    // PGA search the step's own (the linear solution with the seismic
    // actions scaled by its multiplier), and `in.TipoBase` the step's limit
    // state; the concomitant values are the load conditions' characteristic
    // reactions, which do not depend on the step.
    const vantor::TNormativa norma = in.Normativa;
    int F = 0;
    if (norma == vantor::TNormativa::Eurocodici) {
        // Only the Eurocode branch uses F. Bytes 0, 1 and 2 become 1, 2 and 3 and anything larger
        // gives 0, so the test F == 2 below means a foundation byte of 1.
        const uint8_t b = (in.CodiceElemento == 11 || in.CodiceElemento == 12) ? in.TipoFondazione[0] : in.TipoFondazione[1];
        F = b <= 2 ? b + 1 : 0;
    }
    // Six empty rows, with row 0 never filled. Rows that no branch below reaches stay empty, and
    // the later loops test the size before reading entries.
    reaz1.assign(6, {});
    reaz2.assign(6, {});
    corlin::TDatiInviluppo cv;
    pdvDefinizioneCV(modello, cv);
    const corlin::TTipoVerifica tipoCv = in.InviluppoBase ? 5 : 0;

    // In this mode there is a single situation, kind 5 with group 4, in row 1 of `reaz1`; `reaz2`
    // stays empty and so do the table blocks taken from it.
    if (in.InviluppoBase) {
        pdvReazioniInviluppo(in, inviluppo, 5, 4, reaz1[1]);
        pdvCaratteristiche(in, cv, calcolo, 5, 4, reaz1[1]);
    } else {
        // Row k holds kind situazioni[k]: row 1 the caller's base kind, rows 2 to 4 the kinds 2 to
        // 4, row 5 kind 1. Entry 0 only keeps the index equal to the row.
        const corlin::TTipoVerifica situazioni[6] = {0, in.TipoBase, 2, 3, 4, 1};
        for (int k = 1; k <= 5; ++k) {
            const corlin::TTipoVerifica J = situazioni[k];
            // `reaz1` takes the envelope of group 4 and `reaz2` that of group 5. The order of the
            // branches matters: the first two catch the cases that have no group 5 envelope before
            // the base kind is tested in general.
            if (norma == vantor::TNormativa::Norm0 || norma == vantor::TNormativa::Norm1) {
                pdvReazioniInviluppo(in, inviluppo, J, 4, reaz1[static_cast<std::size_t>(k)]);
            } else if (norma == vantor::TNormativa::Eurocodici && F == 2) {
                pdvReazioniInviluppo(in, inviluppo, J, 4, reaz1[static_cast<std::size_t>(k)]);
                // The second set has no envelope here but still gets zeroed entries, which the
                // characteristic values and the column's actions can then fill.
                if (J == in.TipoBase)
                    reaz2[static_cast<std::size_t>(k)].assign(3, TSollLoc{});
            } else if (J == in.TipoBase) {
                pdvReazioniInviluppo(in, inviluppo, J, 4, reaz1[static_cast<std::size_t>(k)]);
                pdvReazioniInviluppo(in, inviluppo, J, 5, reaz2[static_cast<std::size_t>(k)]);
            } else if (J != 1) {
                pdvReazioniInviluppo(in, inviluppo, J, 4, reaz1[static_cast<std::size_t>(k)]);
            } else if (in.SwitchD || norma == vantor::TNormativa::DM2018) {
                pdvReazioniInviluppo(in, inviluppo, J, 4, reaz1[static_cast<std::size_t>(k)]);
                pdvReazioniInviluppo(in, inviluppo, J, 5, reaz2[static_cast<std::size_t>(k)]);
            }
            // Kind 1 gets characteristic values only with SwitchD. Under DM2018 without it, the
            // envelope of row 5 is filled but its characteristic fields stay at zero.
            const bool saltaCv = J == 1 && !in.SwitchD;
            if (!saltaCv)
                pdvCaratteristiche(in, cv, calcolo, tipoCv, 4, reaz1[static_cast<std::size_t>(k)]);
            // Switch2 makes the second set take its characteristic coefficients from group 4
            // instead of group 5; its envelope values are not affected.
            if ((norma == vantor::TNormativa::Norm2 || norma == vantor::TNormativa::Eurocodici || norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) && (J == in.TipoBase || J == 1) && !saltaCv)
                pdvCaratteristiche(in, cv, calcolo, tipoCv, in.Switch2 ? 4 : 5, reaz2[static_cast<std::size_t>(k)]);
        }
    }

    // Shears bounded by those the column on the node can carry.
    if (in.Duttilita == 'A' || in.Duttilita == 'H') {
        auto limita = [&](TSollLoc& s) {
            s.Tx = std::max(std::fabs(in.R3), std::fabs(s.Tx));
            s.Ty = std::max(std::fabs(in.R4), std::fabs(s.Ty));
        };
        for (std::size_t e = 1; e < reaz1[1].size() && e <= 2; ++e)
            limita(reaz1[1][e]);
        if (norma == vantor::TNormativa::Norm2 || norma == vantor::TNormativa::Eurocodici || norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018)
            for (std::size_t e = 1; e < reaz2[1].size() && e <= 2; ++e) {
                reaz2[1][e].Mx = in.R1;
                reaz2[1][e].My = in.R2;
                limita(reaz2[1][e]);
            }
    }
    // Foundation overstrength.
    if (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) {
        // R1 is held between 1 and a cap of 1.1 for class 'B' or 1.3 otherwise: R1 = 1.2 gives 1.1
        // for 'B' and 1.2 for another class, R1 = 0.8 gives 1. Ductility field 4 or Switch1 off
        // cancels the increase.
        double g = std::max(1.0, std::min(in.R1, in.Duttilita == 'B' ? 1.1 : 1.3));
        if (in.CampoDuttilita == 4 || !in.Switch1)
            g = 1.0;
        // Only row 1, the base kind, is scaled. N and the characteristic values keep their size.
        for (TVetSollLoc* riga : {&reaz1[1], &reaz2[1]})
            for (std::size_t e = 1; e < riga->size() && e <= 2; ++e) {
                auto& s = (*riga)[e];
                s.Mx *= g;
                s.My *= g;
                s.Tx *= g;
                s.Ty *= g;
            }
    }

    // Built last, so the rows carry the scaled actions. Blocks 0 to 4 come from rows 1 to 5 of
    // `reaz1`, block 5 from row 1 of `reaz2` and block 6 from its row 5. The counts are 8 even
    // where an empty row leaves a block at zero.
    tabella = TTabellaCarichiPlinto{};
    tabella.Conteggi.fill(8);
    for (int k = 1; k <= 5; ++k)
        pdvBloccoOtto(reaz1[static_cast<std::size_t>(k)], tabella.Blocchi[static_cast<std::size_t>(k - 1)]);
    pdvBloccoOtto(reaz2[1], tabella.Blocchi[5]);
    pdvBloccoOtto(reaz2[5], tabella.Blocchi[6]);
}

// ---------------------------------------------------------------------------
double FattoreSovraresistenzaTaglio(vantor::TNormativa normativa, int classeDuttilita, bool trave)
{
    return checkdata::FattoreSovraresistenza(normativa, classeDuttilita, trave);
}

// The same formula serves the check sections of the members: one routine.
bool CalcolaTaglioGerarchiaResistenze(TDatiTaglioCd& ris, const std::array<float, 30>& estremi, float L,
                                      vantor::TNormativa normativa, int classeDuttilita, bool trave)
{
    // The result always has one entry, zeroed beforehand, so a caller that gets false still finds
    // an element to read.
    ris.assign(1, TDatiTaglioCdVoce{});
    checkdata::TSollEstremiElemento r;
    r.V = estremi;
    std::array<float, 8> cd{};
    if (!checkdata::CalcolaTaglioGerarchiaResistenze(cd, r, L, normativa, classeDuttilita, trave))
        return false;
    // Eight values go to the front of the 80; the rest stay zero.
    std::copy(cd.begin(), cd.end(), ris.at(0).V.begin());
    return true;
}

// ---------------------------------------------------------------------------
bool StrutturaControventata(double H, int numPiani, const std::vector<TDatiPilastroControvento>& pilastri)
{
    // The sums run on from storey to storey and are not reset, so storey i is judged on the
    // columns of storeys 1 to i. A column whose storey lies outside 1 to numPiani is never
    // counted.
    double sEIx = 0, sEIy = 0, sN = 0;
    // The limit grows with the storeys: 0.4 for two, 0.5 for three, 0.6 from four on. With H = 10,
    // sN = 1 and sEIx = 400, ax is 0.05 * 10 = 0.5, too much for two storeys but accepted for
    // four.
    const double limite = numPiani <= 3 ? 0.2 + 0.1 * numPiani : 0.6;
    for (int i = 1; i <= numPiani; ++i) {
        for (const auto& p : pilastri)
            if (p.Piano == i) {
                sEIx += p.EIx;
                sEIy += p.EIy;
                sN += std::fabs(p.N);
            }
        // A storey with no column stiffness yet cannot be judged braced.
        if (sEIx <= 0 || sEIy <= 0)
            return false;
        const double ax = std::sqrt(sN / sEIx) * H;
        const double ay = std::sqrt(sN / sEIy) * H;
        // Written as a negated "within limits" so that a NaN also counts as not braced.
        if (!(ax <= limite && ay <= limite))
            return false;
    }
    return true;
}

// The first condition of the type wins. With none, the default pair has condition 0, which
// GetParamRigFes answers with a factor of 1.
TCoppiaRigFes getCoppiaIndiciRigFes(const corlin::TSefInput& inp, int tipoAzione, int tipoVerifica)
{
    for (int c = 1; c <= inp.NumAzioni(); ++c)
        if (vantor::At(inp.Azioni, c).Tipo == tipoAzione)
            return {c, tipoVerifica};
    return {};
}

double GetParamRigFes(const corlin::TSefInput& inp, const corlin::TSefAsta& asta, const TCoppiaRigFes& coppia)
{
    if (coppia.Condizione < 1 || coppia.Condizione >= static_cast<int>(asta.RigFes.size()))
        return 1.0;
    const auto& riga = asta.RigFes[static_cast<std::size_t>(coppia.Condizione)];
    if (coppia.TipoVerifica < 0 || coppia.TipoVerifica >= static_cast<int>(riga.size()))
        return 1.0;
    // The table holds a set number, where anything below 1 means no set. Each of the three lookups
    // is range-checked and falls back to the uncracked factor 1.
    const int set = riga[static_cast<std::size_t>(coppia.TipoVerifica)];
    if (set < 1 || set >= static_cast<int>(inp.ParamRigFes.size()))
        return 1.0;
    return inp.ParamRigFes[static_cast<std::size_t>(set)].F[1];
}

void VerificaStrutturaControventata(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo,
                                    bool& controventata)
{
    const auto& dg = modello.DatiGenModello;
    // Outside seismic zones the answer is given before the results are asked for, so no
    // calculation need have been run.
    if (dg.StrutturaDatiGenerali.Sito.ZonaSismica == 0) {
        controventata = true;
        return;
    }
    const corlin::TSefInput* inp = calcolo.GetPSefInput();
    if (inp == nullptr)
        throw vantor::EMovra("Calcolo non eseguito");
    // Starts from the lowest double so that nodes at negative Z still count. H is the greatest Z,
    // thus a height measured from level 0.
    double H = -std::numeric_limits<double>::max();
    for (int n = 1; n <= inp->NumNodi; ++n)
        H = std::max(H, vantor::At(inp->Nodi, n).Z);
    if (inp->NumNodi < 1)
        H = 0;
    // The cracked stiffness of the first seismic-X condition, check kind 0.
    const auto coppia = getCoppiaIndiciRigFes(*inp, 4, 0);
    const int posG = dg.getPosAzione(1), posQ = dg.getPosAzione(2);
    std::vector<TDatiPilastroControvento> pil;
    for (int a = 1; a <= inp->NumAste; ++a) {
        const auto& as = vantor::At(inp->Aste, a);
        if (!as.Pilastro)
            continue;
        const auto& ni = vantor::At(inp->Nodi, as.NodoI);
        const auto& nj = vantor::At(inp->Nodi, as.NodoJ);
        const double f = GetParamRigFes(*inp, as, coppia);
        const auto& sez = vantor::At(inp->Sezioni, as.Sezione);
        const double E = sez.E * f;
        TDatiPilastroControvento p;
        // A column belongs to the storey of its upper end.
        p.Piano = std::max(ni.Piano, nj.Piano);
        // An inertia given on the member itself replaces the section's; zero means none was given.
        // J1 pairs with Geo[3] and J2 with Geo[2].
        p.EIx = (as.J1 != 0 ? as.J1 : sez.Geo[3]) * E;
        p.EIy = (as.J2 != 0 ? as.J2 : sez.Geo[2]) * E;
        const std::size_t punto = ni.Piano < nj.Piano ? 0 : std::min<std::size_t>(as.Suddivisioni, 19);
        const double NG = posG > 0 ? calcolo.GetDiagAsta(a, posG, 0, 0, nullptr, 1.0)[punto][3] : 0.0;
        const double NQ = posQ > 0 ? calcolo.GetDiagAsta(a, posQ, 0, 0, nullptr, 1.0)[punto][3] : 0.0;
        // A solver member with no counterpart in the model keeps the full variable load.
        double psi = 1.0;
        if (as.AstaModello > 0 && as.AstaModello <= modello.GestioneAste.getNumElemsGlob()) {
            const auto pn = modello.GestioneAste.getPianoNum(as.AstaModello);
            psi = modello.GestioneAste.getValDestUso(pn.Piano, pn.Num).Psi2;
        }
        // The sign is kept, since StrutturaControventata takes the magnitude: NG = -300, NQ = -100
        // and psi = 0.3 give -330, which counts as 330.
        p.N = psi * NQ + NG;
        pil.push_back(p);
    }
    controventata = StrutturaControventata(H, inp->NumPiani, pil);
}

} // namespace checks
