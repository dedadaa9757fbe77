#include "calcrun/linear/UCalcoloLineare.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <filesystem>

#include "calcrun/linear/UControlloIeT.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_FasiPREM.h"
#include "platform/corlin/Sef_buckling.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace calcrun {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

// The solver's outcome into the list; a write failure names the archive and
// the system's reason instead of a working file.
void AggiungiEsitoSolutore(TMotoreCalcolo& m, const TContestoCalcolo& c, const corlin::TSefInput& sef,
                           const corlin::TSefInfoUscita& esito)
{
    if ((esito.Codice & 0x7F) == corlin::SefCodFileRisultati) {
        m.ListaMsg.AggiungiMessaggio(TestoErroreScritturaRisultati(c.NomeArchivio, esito.Dettaglio), false);
        return;
    }
    m.ListaMsg.AggiungiMessaggioSolutore(sef, esito);
}

} // namespace

std::string TestoErroreScritturaRisultati(const std::string& archivio, const std::string& causa)
{
    std::string t = "Impossibile salvare i risultati del calcolo";
    if (!archivio.empty())
        t += " dell'archivio \"" + archivio + "\"";
    if (!causa.empty())
        t += ": " + causa;
    return t;
}

void CentriRigidezzaMasse(const corlin::TSefInput& sef, femprep::TDatiPianiCalcolo& piani)
{
    auto isolatore = [](const corlin::TSefAsta& a) { return a.Tipo == 3 || a.Tipo == 4; };
    // The columns as the preparation counts them; isolators apart.
    corlin::TSefInput colonne = sef;
    for (auto& a : colonne.Aste)
        if (isolatore(a))
            a.Pilastro = false;
    femprep::CalcCenRigMas(colonne, piani);
    const std::size_t N = piani.RigXPiano.size();
    struct TMolla {
        double x, y, kx, ky;
    };
    std::vector<std::vector<TMolla>> molle(N);
    for (int k = 1; k <= sef.NumAste && k < static_cast<int>(sef.Aste.size()); ++k) {
        const auto& a = sef.Aste[static_cast<std::size_t>(k)];
        if (!isolatore(a) || a.Sezione < 1 || a.Sezione >= static_cast<int>(sef.Sezioni.size()))
            continue;
        const auto& I = sef.Nodi.at(static_cast<std::size_t>(a.NodoI));
        const auto& J = sef.Nodi.at(static_cast<std::size_t>(a.NodoJ));
        const auto& alto = J.Z >= I.Z ? J : I;
        if (alto.PianoReale < 0 || static_cast<std::size_t>(alto.PianoReale) >= N)
            continue;
        // Shear stiffnesses along the local y and z axes, turned as the
        // columns' are.
        const auto& z = sef.Sezioni[static_cast<std::size_t>(a.Sezione)];
        const double t = a.Angolo * std::numbers::pi / 180.0, co = std::cos(t), si = std::sin(t);
        const double ky = z.Isolatore[0], kz = z.Isolatore[1];
        molle[static_cast<std::size_t>(alto.PianoReale)].push_back(
            {alto.X, alto.Y, ky * si * si + kz * co * co, ky * co * co + kz * si * si});
    }
    for (std::size_t p = 0; p < N; ++p) {
        if (molle[p].empty())
            continue;
        // Sums of the columns from their resultants, then the isolators
        // added; the torsional stiffness moves to the new centre by the
        // parallel-axis rule.
        const double KX0 = piani.RigXPiano[p], KY0 = piani.RigYPiano[p];
        const double xc0 = piani.CenRig[p].X, yc0 = piani.CenRig[p].Y;
        const double Kt0 = KX0 > 0 && KY0 > 0 ? piani.RigRotZPiano[p] : 0.0;
        double KX = KX0, KY = KY0, sx = KY0 > 0 && KX0 > 0 ? KY0 * xc0 : 0, sy = KY0 > 0 && KX0 > 0 ? KX0 * yc0 : 0;
        for (const auto& m : molle[p]) {
            KX += m.kx;
            KY += m.ky;
            sx += m.ky * m.x;
            sy += m.kx * m.y;
        }
        piani.RigXPiano[p] = KX;
        piani.RigYPiano[p] = KY;
        if (!(KX > 0) || !(KY > 0))
            continue;
        const double xc = sx / KY, yc = sy / KX;
        double Kt = Kt0;
        if (KX0 > 0 && KY0 > 0)
            Kt += KX0 * (yc0 - yc) * (yc0 - yc) + KY0 * (xc0 - xc) * (xc0 - xc);
        for (const auto& m : molle[p])
            Kt += m.kx * (m.y - yc) * (m.y - yc) + m.ky * (m.x - xc) * (m.x - xc);
        piani.CenRig[p].X = xc;
        piani.CenRig[p].Y = yc;
        piani.RigRotZPiano[p] = Kt;
        piani.kk[p] = Kt / (KX + KY);
    }
}

TContestoCalcolo::TContestoCalcolo(nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin)
    : modello(m), datiCalcoloLinMesh(lin)
{
    const auto& iet = m.DatiGenModello.StrutturaDatiGenerali.ControlloIeT;
    ControlloIeT = iet.Esegui != 0;
    OpzioneIeT = iet.Opzione;
    EseguiCalcoloNL = m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 2;
}

namespace {

corlin::TSefCallbackAvanzamento Avanzamento(TMotoreCalcolo& m)
{
    return [&m](int p, const std::string& t, bool& stop, int i, bool conta) { m.AvanzamentoCalcolo(p, t, stop, i, conta); };
}

corlin::TSefCallbackMessaggio Messaggio(TMotoreCalcolo& m)
{
    return [&m](corlin::TDatiCalcoloSEF* s, const corlin::TSefInput& in, double v, bool& abort) {
        m.MessaggioCalcolo(s, in, v, abort);
    };
}

// Mean axial force of every member over its diagram points in the
// combination that loads the buckling analysis.
std::vector<double> SforziBuckling(TContestoCalcolo& c, const corlin::TSefInput& sef)
{
    const auto& o = c.modello.DatiGenModello.StrutturaDatiGenerali.Opzioni;
    std::vector<double> N(static_cast<std::size_t>(sef.NumAste + 1), 0.0);
    const corlin::TTipoVerifica tipo = sef.TipiVerifica.empty() ? 0 : sef.TipiVerifica.front();
    corlin::TVetDatiInviluppo definizioni;
    c.modello.DatiGenModello.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(definizioni, &c.datiCalcoloLinMesh);
    corlin::TDatiInviluppo def;
    inv.getDatiInviluppoCombSingola(tipo, std::max(1, o.NumCombBuckling), def);
    for (int i = 1; i <= sef.NumAste; ++i) {
        const auto& a = sef.Aste[static_cast<std::size_t>(i)];
        if (o.SN_SoloColonne && a.Tipo != 1)
            continue;
        if (a.Tipo == 3 || a.Tipo == 4)
            continue;
        const auto d = inv.GetDiagAstaUtente(i, tipo, def, 0, nullptr, 1.0);
        const int n = std::clamp(static_cast<int>(a.Suddivisioni), 1, 19);
        double s = 0;
        for (int k = 0; k <= n; ++k)
            s += (d.Max.Valori[static_cast<std::size_t>(k)][3] + d.Min.Valori[static_cast<std::size_t>(k)][3]) / 2.0;
        N[static_cast<std::size_t>(i)] = s / (n + 1);
    }
    return N;
}

} // namespace

int FunzioneAstaIeT(int codice)
{
    return codice == 2 ? 3 : codice == 4 ? 6 : 0;
}

std::string CaptionCalcolo(const corlin::TSefInput& sef, uint8_t tipoModello)
{
    if (tipoModello != 0)
        return "Calcolo";
    std::string t = "Calcolo  :   Nodi : " + std::to_string(sef.NumNodi) + " - " + "Elementi beam : " +
                    std::to_string(sef.NumAste);
    return t;
}

void CalcoloLineare(TMotoreCalcolo& m, TContestoCalcolo& c)
{
    auto& d = c.modello.DatiGenModello.StrutturaDatiGenerali;
    // The run works on copies of the window's input and plot data.
    const corlin::TSefInput sef = c.SefInputLinMesh;
    const corlin::TPlot3DDatiGr plot = c.datiPlotLinMesh;
    const bool invBase = d.Opzioni.InviluppoBase != 0;
    corlin::TSefDatiPianiCalcolo piani;
    corlin::TSefInfoUscita esitoLin;
    c.TabelleMFRC = {};
    if (c.ControlloIeT) {
        esitoLin = CalcoloConControlloIeT(m, c, sef, plot);
    } else {
        c.datiCalcoloLinMesh.AvviaSalvaCalcolo(sef, &c.nodiPiastreLinMesh, plot, &piani, invBase, Avanzamento(m),
                                               Messaggio(m), 1, 0);
        esitoLin = c.datiCalcoloLinMesh.GetInfoUscita();
    }
    const std::string nomeLin = c.datiCalcoloLinMesh.getNomeFileCalcolo();

    // Buckling, when asked and the linear results exist.
    if (d.Opzioni.EseguiBuckling && esitoLin.Codice == 0 &&
        corlin::FileCalcoloValido(nomeLin)) {
        const std::vector<double> N = SforziBuckling(c, sef);
        corlin::TDatiCalcoloBuckling b;
        b.setNomeFileCalcolo(nomeLin + SuffissoBuckling);
        b.AdattaAvviaSalvaCalcoloBuckling(sef, std::max(1, d.Opzioni.ModiBuckling), 0.0, d.Opzioni.UsaMasterBuckling != 0,
                                          N, d.Opzioni.RigidezzeFessurate != 0, Avanzamento(m));
        AggiungiEsitoSolutore(m, c, sef, b.GetInfoUscita());
    }
    AggiungiEsitoSolutore(m, c, sef, esitoLin);
    for (const auto& a : esitoLin.Avvisi)
        m.ListaMsg.AggiungiMessaggio(a, true);
    if (m.ListaMsg.PresenzaErrori() || m.calcoloTerminato)
        return;

    // Lattice-beam construction phases.
    for (int k = 1; k <= 2; ++k) {
        corlin::TSefInput sefFase;
        corlin::TPlot3DDatiGr plotFase;
        if (!femprep::PreparaSefInputFasePREM(k, sef, plot, plotFase, sefFase, c.modello))
            continue;
        corlin::TDatiCalcoloSEF fase;
        fase.setNomeFileCalcolo(nomeLin + SuffissoPREM + std::to_string(k));
        if (k == 1) {
            const corlin::TTipoVerifica t = sef.TipiVerifica.empty() ? 0 : sef.TipiVerifica.front();
            const auto d1 = c.datiCalcoloLinMesh.GetDiagAste(1, 0, t, 0, false, 1.0);
            const auto d2 = c.datiCalcoloLinMesh.GetDiagAste(2, 0, t, 0, false, 1.0);
            const auto d3 = c.datiCalcoloLinMesh.GetDiagAste(3, 0, t, 0, false, 1.0);
            femprep::TVetPreparaDatiCalcoloErrori errori;
            femprep::VerificaTraviPREMFase1(c.modello, d1, d2, d3, sefFase, errori);
            m.ListaMsg.AggiungiErroriPreparazione(c.modello, errori);
        }
        if (m.ListaMsg.PresenzaErrori())
            return;
        fase.AvviaSalvaCalcolo(sefFase, &c.nodiPiastreLinMesh, plotFase, nullptr, invBase, Avanzamento(m),
                               Messaggio(m), 1, 0);
        AggiungiEsitoSolutore(m, c, sefFase, fase.GetInfoUscita());
    }
    if (m.ListaMsg.PresenzaErrori())
        return;

    // Modal mass of a dynamic analysis.
    if (sef.TipoAnalisiH == 2 || sef.TipoAnalisiV == 2) {
        // Every dynamic kind shares the modes: the first analysis tells.
        const auto riepilogo = c.datiCalcoloLinMesh.GetRiepilogoDatiModi();
        if (!riepilogo.empty()) {
            const auto& modi = riepilogo.front().Dati;
            const bool presente[3] = {sef.TipoAnalisiH == 2, sef.TipoAnalisiH == 2, sef.TipoAnalisiV == 2};
            for (int dir = 0; dir < 3; ++dir)
                if (presente[dir] && modi.MassaRaggiunta[static_cast<std::size_t>(dir)] + 1e-9 < sef.MassaModaleMinima)
                    m.ListaMsg.AggiungiMessaggioCodice(dir, "", modi.MassaRaggiunta[static_cast<std::size_t>(dir)],
                                                       sef.MassaModaleMinima);
        }
    }
    bool stop = false;
    m.AvanzamentoCalcolo(200, "Calcolo completato", stop, 0, false);
}

namespace {

template <class T, std::size_t N>
std::vector<std::vector<int32_t>> SalvaCampiVerifica(const std::vector<std::vector<T>>& piani,
                                                     const std::array<int32_t T::*, N>& campi)
{
    std::vector<std::vector<int32_t>> r;
    for (const auto& piano : piani) {
        r.emplace_back();
        for (const auto& e : piano)
            for (const auto c : campi)
                r.back().push_back(e.*c);
    }
    return r;
}

template <class T, std::size_t N>
void RipristinaCampiVerifica(std::vector<std::vector<T>>& piani, const std::array<int32_t T::*, N>& campi,
                             const std::vector<std::vector<int32_t>>& salvati)
{
    for (std::size_t s = 0; s < piani.size() && s < salvati.size(); ++s)
        for (std::size_t n = 0; n < piani[s].size() && (n + 1) * N <= salvati[s].size(); ++n)
            for (std::size_t k = 0; k < N; ++k)
                piani[s][n].*campi[k] = salvati[s][n * N + k];
}

const std::array<int32_t nubrel::TNodo::*, 2> CampiNodi{&nubrel::TNodo::IndiceVer, &nubrel::TNodo::IndiceVerPlinto};
const std::array<int32_t nubrel::TSol::*, 2> CampiSolai{&nubrel::TSol::NumStc, &nubrel::TSol::NumPlat};
const std::array<int32_t nubrel::TMur::*, 1> CampiMuri{&nubrel::TMur::IndiceVerifica};
const std::array<int32_t nubrel::TCarico::*, 2> CampiCarichi{&nubrel::TCarico::IndiceVerifica,
                                                              &nubrel::TCarico::IndiceVerificaMuro};

} // namespace

TIndiciVerificaModello SalvaIndiciVerifica(nubrel::TInputMovra& modello)
{
    TIndiciVerificaModello r;
    for (const auto& piano : modello.GestioneAste.Dati()) {
        r.Aste.emplace_back();
        for (const auto& e : piano)
            r.Aste.back().push_back(e.Asta.IndiceVerifica);
    }
    r.Muri = SalvaCampiVerifica(modello.Muri.Dati(), CampiMuri);
    r.Nodi = SalvaCampiVerifica(modello.GestioneNodi.Dati(), CampiNodi);
    r.SolaiMaglie = SalvaCampiVerifica(modello.SolaiMaglie.Dati(), CampiSolai);
    r.SolaiPlatee = SalvaCampiVerifica(modello.SolaiPlatee.Dati(), CampiSolai);
    r.Volte = SalvaCampiVerifica(modello.Volte.Dati(), CampiSolai);
    r.Carichi = SalvaCampiVerifica(modello.Carichi.Dati(), CampiCarichi);
    return r;
}

void RipristinaIndiciVerifica(nubrel::TInputMovra& modello, const TIndiciVerificaModello& indici)
{
    auto& aste = modello.GestioneAste.Dati();
    for (std::size_t s = 0; s < aste.size() && s < indici.Aste.size(); ++s)
        for (std::size_t n = 0; n < aste[s].size() && n < indici.Aste[s].size(); ++n)
            aste[s][n].Asta.IndiceVerifica = indici.Aste[s][n];
    RipristinaCampiVerifica(modello.Muri.Dati(), CampiMuri, indici.Muri);
    RipristinaCampiVerifica(modello.GestioneNodi.Dati(), CampiNodi, indici.Nodi);
    RipristinaCampiVerifica(modello.SolaiMaglie.Dati(), CampiSolai, indici.SolaiMaglie);
    RipristinaCampiVerifica(modello.SolaiPlatee.Dati(), CampiSolai, indici.SolaiPlatee);
    RipristinaCampiVerifica(modello.Volte.Dati(), CampiSolai, indici.Volte);
    RipristinaCampiVerifica(modello.Carichi.Dati(), CampiCarichi, indici.Carichi);
}

void ConcludiCalcolo(TSalvaguardiaRisultati& guardia, nubrel::TInputMovra& modello, bool riuscito,
                     uint8_t statoPrecedente)
{
    auto& stato = modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo;
    if (riuscito) {
        guardia.Conferma();
        return;
    }
    guardia.Ripristina();
    stato = 0;
    if (statoPrecedente != 2)
        return;
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro nodi;
    corlin::TPlot3DDatiGr plot;
    femprep::TDatiPianiCalcolo piani;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    try {
        femprep::PreparaDatiCalcolo(nullptr, false, modello, sef, nodi, piani, plot, errori, {});
    } catch (...) {
        return;
    }
    for (const auto& e : errori)
        if (!e.warning)
            return;
    stato = 2;
}

bool DatiIsoFPModello(const nubrel::TInputMovra& modello, TDatiIsoFP& dati)
{
    const auto& tip = modello.EditorTipologie;
    for (int g = 1; g <= modello.GestioneAste.getNumElemsGlob(); ++g) {
        const auto pn = modello.GestioneAste.getPianoNum(g);
        const int t = modello.GestioneAste.getAsta1(pn.Piano, pn.Num).Sezione;
        if (t < 1 || t > tip.numTipologie() || FormaTipologia(tip.Tipologia(t).Forma) != TFormaTipologia::Pendolo)
            continue;
        const vantor2::TDatiIsolatoreSezione d = vantor2::DatiIsolatore(tip.Tipologia(t));
        dati = {};
        dati.R = d.R;
        dati.mu0 = dati.mumax = d.Attrito;
        dati.D0 = d.Spostamento;
        dati.Nref = d.Carico;
        dati.dipendenteCarico = false;
        return true;
    }
    return false;
}

namespace {

// The equivalent column stands for a solid concrete wall only: a masonry
// wall or one with openings has no single column that carries it.
bool PiastraAmmessaPushover(const nubrel::TInputMovra& modello, const corlin::TSefPiastra& p)
{
    if (p.Tipo != 1 || p.NumeroGlobale < 1)
        return false;
    int piano = 0, num = 0;
    const nubrel::TMur w = modello.Muri.getMuroGlob(p.NumeroGlobale, piano, num);
    return w.TipoMateriale == 0 && w.NumFori <= 0;
}

} // namespace

void PreparaModelloNonLineare(TMotoreCalcolo& m, TContestoCalcolo& c)
{
    auto& sef = c.SefInputLinMesh;
    auto& plot = c.datiPlotLinMesh;
    c.NNodiOld = sef.NumNodi;
    c.NAsteOld = sef.NumAste;
    c.NSezOld = sef.NumSezioni;
    c.NAsteTamp = c.NAsteOld;
    c.DTamp.clear();
    c.OldPiastre.clear();
    // Every plate is examined before anything changes: a refused model
    // keeps its linear input untouched.
    for (int g = 1; g <= sef.NumPiastre && g < static_cast<int>(sef.Piastre.size()); ++g)
        if (!PiastraAmmessaPushover(c.modello, sef.Piastre[static_cast<std::size_t>(g)])) {
            m.ListaMsg.AggiungiMessaggioCodice(8, "", 0, 0);
            m.calcoloTerminato = true;
            return;
        }
    auto& salvato = c.salvato;
    salvato.dimensioni = femprep::DimensioniSefInput(sef, &plot);
    salvato.NumPiastre = sef.NumPiastre;
    salvato.Nodi = sef.Nodi;
    salvato.Master = sef.Master;
    salvato.PlotElementiPiastre = plot.ElementiPiastre;
    salvato.PlotPiastre = plot.Piastre;
    c.OldPiastre = sef.Piastre;
    c.ModelloModificato = true;
    if (c.modello.DatiGenModello.StrutturaDatiGenerali.Opzioni.BielleTamponamenti != 0) {
        femprep::GeneraPuntoniTamponamentiNL(c.modello, &c.nodiPiastreLinMesh, sef, false, c.DTamp, plot);
        c.NAsteTamp = sef.NumAste;
    }
    femprep::PreparaPiastreMuriNL(c.modello, c.nodiPiastreLinMesh, sef, plot);
    // Entry 0 of the plate lists holds no plate.
    sef.NumPiastre = 0;
    sef.Piastre.resize(1);
    if (plot.Piastre.size() > 1)
        plot.Piastre.resize(1);
    plot.ElementiPiastre.clear();
    femprep::VincolaNodiNonConnessi(sef);
}

void RipristinaModelloLineare(TContestoCalcolo& c)
{
    auto& opz = c.modello.DatiGenModello.StrutturaDatiGenerali.Opzioni;
    if (c.passiMeshSalvati) {
        opz.PassoMeshPareti = c.oldPassoMeshPareti;
        opz.PassoMeshPlatee = c.oldPassoMeshPlatee;
        c.passiMeshSalvati = false;
    }
    if (!c.ModelloModificato)
        return;
    auto& sef = c.SefInputLinMesh;
    auto& plot = c.datiPlotLinMesh;
    auto& salvato = c.salvato;
    femprep::RipristinaSefInput(salvato.dimensioni, sef, &plot);
    // The held nodes and masters get their restraints and springs back.
    sef.Nodi = std::move(salvato.Nodi);
    sef.Master = std::move(salvato.Master);
    sef.Piastre = c.OldPiastre;
    sef.NumPiastre = salvato.NumPiastre;
    plot.ElementiPiastre = std::move(salvato.PlotElementiPiastre);
    plot.Piastre = std::move(salvato.PlotPiastre);
    salvato = {};
    c.ModelloModificato = false;
}

TPassiCalcolo PassiCalcoloLineare(TContestoCalcolo& c)
{
    TPassiCalcolo p;
    p.PresenzaIsolatoriFP = [&c] { return DatiIsoFPModello(c.modello, c.datiIsoFP); };
    p.IterazioneIsolatoriFP = [&c](TMotoreCalcolo& m) {
        std::string base = c.datiCalcoloLinMesh.getNomeFileCalcolo();
        if (base.size() >= std::string(SuffissoCalcolo).size() &&
            base.compare(base.size() - std::string(SuffissoCalcolo).size(), std::string::npos, SuffissoCalcolo) == 0)
            base.resize(base.size() - std::string(SuffissoCalcolo).size());
        auto progresso = [&m](int perc, const std::string& t, bool& stop, int i, bool conta) {
            m.AvanzamentoCalcolo(perc, t, stop, i, conta);
        };
        corlin::TNodiEstremiMuro nodi;
        corlin::TPlot3DDatiGr plot;
        femprep::TDatiPianiCalcolo piani;
        auto prepara = [&](bool primo, corlin::TSefInput& sef) {
            femprep::TVetPreparaDatiCalcoloErrori errori;
            femprep::PreparaDatiCalcolo(c.Vista3D, primo, c.modello, sef, nodi, piani, plot, errori, progresso);
            m.ListaMsg.AggiungiErroriPreparazione(c.modello, errori);
            return !m.ListaMsg.PresenzaErrori() && !m.calcoloTerminato;
        };
        auto risolvi = [&](corlin::TDatiCalcoloSEF& calc, const corlin::TSefInput& sef) {
            if (calc.AvviaSalvaCalcolo(sef, &nodi, plot, nullptr, false, Avanzamento(m), {}, 1, 0))
                return true;
            AggiungiEsitoSolutore(m, c, sef, calc.GetInfoUscita());
            return false;
        };
        auto psi2 = [&c](const corlin::TSefInput& sef, int asta) {
            const auto& a = sef.Aste.at(static_cast<std::size_t>(asta));
            const int piano = sef.Nodi.at(static_cast<std::size_t>(a.NodoI)).Piano;
            return static_cast<double>(c.modello.DatiGenModello.getCoeffS(std::clamp(piano, 0, nubrel::MaxPiani), 0));
        };
        // The input the psi2 rule reads is the one being solved.
        const corlin::TSefInput* corrente = nullptr;
        auto risolviTraccia = [&](corlin::TDatiCalcoloSEF& calc, const corlin::TSefInput& sef) {
            corrente = &sef;
            return risolvi(calc, sef);
        };
        c.isolatoriFP = IterazioneIsolatoriFP(
            c.datiIsoFP, c.modello.DatiGenModello.StrutturaDatiGenerali.Opzioni.StatoLimiteIsolatori,
            base + SuffissoIsolatoriFP, prepara, risolviTraccia,
            [&](int asta) { return corrente ? psi2(*corrente, asta) : 0.0; });
        if (!c.isolatoriFP.Riuscito && !c.isolatoriFP.Messaggio.empty())
            m.ListaMsg.AggiungiMessaggio(c.isolatoriFP.Messaggio, false);
        if (!c.isolatoriFP.Riuscito && !m.ListaMsg.PresenzaErrori())
            m.ListaMsg.AggiungiMessaggioCodice(4, "analisi isolatori FP", 0, 0);
    };
    p.InstallaIsolatoriFP = [&c](TMotoreCalcolo&) {
        const auto& l = c.isolatoriFP.Liste;
        if (l.Aste.empty())
            return;
        const double muMax = *std::max_element(l.mu.begin(), l.mu.end());
        const double DMax = *std::max_element(l.D.begin(), l.D.end());
        AggiornaSezioniIsolatoriFP(l, c.SefInputLinMesh, SmorzamentoIsolatoriFP(c.datiIsoFP.R, muMax, DMax), 1);
        // The floor data the preparation made knew the isolators' design
        // sections only.
        CentriRigidezzaMasse(c.SefInputLinMesh, c.piani);
    };
    p.Reset = [&c](TMotoreCalcolo& m) {
        c.modello.resettaDatiCalcolo();
        m.tipoModello = 0;
    };
    p.Preparazione = [&c](TMotoreCalcolo& m) {
        femprep::TVetPreparaDatiCalcoloErrori errori;
        auto progresso = [&m](int perc, const std::string& t, bool& stop, int i, bool conta) {
            m.AvanzamentoCalcolo(perc, t, stop, i, conta);
        };
        // The input is built anew: what an earlier pushover preparation
        // kept for its restore no longer applies to it.
        c.ModelloModificato = false;
        c.salvato = {};
        if (c.EseguiCalcoloNL && !c.passiMeshSalvati) {
            // One plate per wall and raft panel: the pushover turns each
            // wall plate into one column.
            auto& opz = c.modello.DatiGenModello.StrutturaDatiGenerali.Opzioni;
            c.oldPassoMeshPareti = opz.PassoMeshPareti;
            c.oldPassoMeshPlatee = opz.PassoMeshPlatee;
            c.passiMeshSalvati = true;
            opz.PassoMeshPareti = opz.PassoMeshPlatee = 10000;
        }
        femprep::PreparaDatiCalcolo(c.Vista3D, false, c.modello, c.SefInputLinMesh, c.nodiPiastreLinMesh, c.piani,
                                    c.datiPlotLinMesh, errori, progresso);
        m.ListaMsg.AggiungiErroriPreparazione(c.modello, errori);
        if (c.EseguiCalcoloNL && !m.ListaMsg.PresenzaErrori() && !m.calcoloTerminato)
            PreparaModelloNonLineare(m, c);
    };
    p.Caption = [&c] { return CaptionCalcolo(c.SefInputLinMesh, 0); };
    p.CalcoloLineare = [&c](TMotoreCalcolo& m) {
        // The pushover input is no linear model: without the pushover
        // driver the road stops rather than solve it linearly.
        if (c.EseguiCalcoloNL) {
            m.ListaMsg.AggiungiMessaggio("L'analisi pushover non è ancora disponibile in questa versione: il calcolo "
                                         "non è stato eseguito",
                                         false);
            return;
        }
        CalcoloLineare(m, c);
    };
    p.RisultatiPresenti = [&c] { c.modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2; };
    return p;
}

bool CalcolaLineareSenzaFinestra(nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, const std::string& base,
                                 std::vector<std::string>* messaggi)
{
    TContestoCalcolo c(m, lin);
    TVistaCalcolo v;
    TSalvaguardiaRisultati guardia(base);
    TMotoreCalcolo motore(PassiCalcoloLineare(c), v);
    motore.EseguiSenzaAttese();
    if (messaggi)
        *messaggi = motore.ListaMsg.RigheLista();
    if (!motore.riuscito)
        return false;
    guardia.Conferma();
    return true;
}

} // namespace calcrun
