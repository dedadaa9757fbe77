// The results part of the report of a linear design: per load condition,
// envelopes, combination tables, the damage and operational nodal envelopes
// and the base seismic hazard annex. Everything is read from the calculation
// objects the run opened (URelazione_Calcolo): the solver input of the
// result file, its per-condition results and the envelope object.
#include "report/results/URelazione_Risultati.h"
#include "report/results/URelazione_RisultatiNL.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "report/results/URelazione_VerificaSpostamenti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Tsef_IeT.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica3d.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/USchemaParagrafi.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/results/URelazione_Risultati_Interno.h"
#include "report/results/URelazione_RisultatiPGA.h"
#include "report/results/URelazione_ValoriPGA.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace fs = std::filesystem;

namespace report {

int ContatoreAllegati = 0;

std::string LetteraAllegato()
{
    return NumeroAllegato > 0 ? LetteraNumerazione(NumeroAllegato, false) : std::string();
}

namespace {

namespace v = vantor;
using nubrel::TInputMovra;
using v::Format;

} // namespace

// Helpers shared with the assessment's result chapters (URelazione_Risultati_Interno.h).

// ---------------------------------------------------------------------------
// Small helpers of this unit

vantor::TNormativa CodiceNormaRis(const TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
}

std::string NumeroRis(const char* formato, double valore)
{
    // A result that is not a number (a diverged or damaged solution) must
    // not read as a figure the engineer could sign.
    return std::isfinite(valore) ? NumeroRel(formato, valore) : std::string("-");
}

void StatoRis(const std::string& t)
{
    if (MostraStatoRelazione)
        MostraStatoRelazione(t);
}

void SaltatoRis(int id, const std::string& motivo)
{
    for (const auto& s : ParagrafiSaltati)
        if (s.id == id && s.motivo == motivo)
            return;
    ParagrafiSaltati.push_back({id, DidascaliaParagrafo(id), motivo});
}

const corlin::TSefInput& SefRis() { return *DatiCalcoloRel->GetPSefInput(); }

std::string NomePianoRis(const TInputMovra& m, int piano)
{
    const std::string n = m.DatiGenModello.getNomePiano(piano);
    return n.empty() ? (piano == 0 ? std::string("Fondazione") : "Piano " + std::to_string(piano)) : n;
}

// Table label or the reference to it.
void EtichettaTabellaRis(bool tabelle, int n, const std::string& suffisso)
{
    v::StampaCr3((tabelle ? "Tabella " : "Vedi tabella ") + std::to_string(n) + suffisso);
}

std::string RomanoRis(int r)
{
    static const char* romani[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
    return r >= 1 && r <= 8 ? std::string(".") + romani[r] : "." + std::to_string(r);
}

// A title row: cell 0 joined across `n` columns.
void RigaTitoloRis(TTabellaRigaRel& tb, const std::string& titolo, int n)
{
    tb.Svuota();
    tb[0] = titolo;
    for (int c = 0; c + 1 < n; ++c)
        tb.Unione(static_cast<std::size_t>(c)) = true;
    tb.Scrivi(true, true);
    tb.Svuota();
}

bool VincolatoRis(const corlin::TSefNodo& n)
{
    for (std::size_t k = 0; k < 6; ++k)
        if (n.Vincoli[k] != 0 || n.Molle[k] != 0)
            return true;
    return false;
}

bool VincolatoRis(const corlin::TSefNodoMaster& n)
{
    for (std::size_t k = 0; k < 6; ++k)
        if (n.Vincoli[k] != 0 || n.Molle[k] != 0)
            return true;
    return false;
}


// The check kind holds results in the calculation.
bool TipoCalcolatoRis(int tipo)
{
    if (!DatiCalcoloRel)
        return false;
    try {
        (void)DatiCalcoloRel->GetNumModi(static_cast<corlin::TTipoVerifica>(tipo));
        return true;
    } catch (const v::EMovra&) {
        return false;
    }
}

const char* NomeStatoLimiteRis(int tipo)
{
    switch (tipo) {
    case 0: return "SLV";
    case 1: return "SLD";
    case 8: return "SLC";
    case 9: return "SLO";
    case 2: return "SLE caratteristico";
    case 3: return "SLE frequente";
    case 4: return "SLE quasi permanente";
    default: return "";
    }
}

std::string MotivoTipoRis(int tipo)
{
    return std::string("il calcolo non contiene le combinazioni ") + NomeStatoLimiteRis(tipo) +
           ": ripetere il calcolo della struttura";
}

bool CombinazioneNumeriRis() { return ImpostazioniRelazione.NumCombInviluppi; }

// A value that is not a number has no combination either: "-" alone.
std::string ValoreCombRis(const char* formato, double valore, int comb)
{
    const std::string v = NumeroRis(formato, valore);
    return CombinazioneNumeriRis() && std::isfinite(valore) ? v + Format("(%d)", {comb}) : v;
}

std::string RotazioneCombRis(double valore, int comb)
{
    const std::string t = FormattaEsponenzialeBreve(valore);
    return CombinazioneNumeriRis() && std::isfinite(valore) ? t + "(" + std::to_string(comb) + ")" : t;
}

TFamiglieNodiRis FamiglieNodiRis(const corlin::TSefInput& s)
{
    TFamiglieNodiRis f;
    f.nodi.assign(static_cast<std::size_t>(std::max(0, s.NumNodi)) + 1, 0);
    f.master.assign(static_cast<std::size_t>(std::max(0, s.NumMaster)) + 1, 0);
    auto segna = [&](int n, uint8_t b) {
        if (n >= 1 && n < static_cast<int>(f.nodi.size()))
            f.nodi[static_cast<std::size_t>(n)] |= b;
    };
    for (int a = 1; a <= s.NumAste && a < static_cast<int>(s.Aste.size()); ++a) {
        const auto& e = s.Aste[static_cast<std::size_t>(a)];
        const uint8_t b = e.Fondazione || e.Terreno > 0 ? 2 : 1;
        segna(e.NodoI, b);
        segna(e.NodoJ, b);
    }
    for (int g = 1; g <= s.NumPiastre && g < static_cast<int>(s.Piastre.size()); ++g) {
        const auto& p = s.Piastre[static_cast<std::size_t>(g)];
        const uint8_t b = p.Terreno > 0 ? 2 : 1;
        for (int e = 1; e <= p.NumElementi && e < static_cast<int>(p.Elementi.size()); ++e) {
            const auto& el = p.Elementi[static_cast<std::size_t>(e)];
            for (int k = 0; k < el.NumVertici(); ++k)
                segna(el.Nodi[static_cast<std::size_t>(k)], b);
        }
    }
    for (int n = 1; n <= s.NumNodi && n < static_cast<int>(s.Nodi.size()); ++n) {
        const auto& nd = s.Nodi[static_cast<std::size_t>(n)];
        if (nd.Fondazione)
            f.nodi[static_cast<std::size_t>(n)] |= 2;
        if (nd.Master >= 1 && nd.Master < static_cast<int>(f.master.size()))
            f.master[static_cast<std::size_t>(nd.Master)] |= f.nodi[static_cast<std::size_t>(n)];
    }
    for (std::size_t j = 1; j < f.master.size(); ++j)
        if (f.master[j] == 0)
            f.master[j] = 1;
    return f;
}

namespace {

// ---------------------------------------------------------------------------
// Load conditions

struct TCondizioneRis {
    int idTitolo, idCin, idSoll, idReaz, idPareti, idPiastre;
    int tipo;        // action kind
    int offset;      // user condition i: i - 1
    std::string nome; // status label
    int sisma;       // 1, 2, 3 for the seismic directions, 0 otherwise
};

std::vector<TCondizioneRis> CondizioniRis(const TInputMovra* m, bool tutte)
{
    std::vector<TCondizioneRis> c = {
        {38, 39, 40, 41, 172, 173, 1, 0, "Carichi Permanenti", 0},
        {304, 305, 306, 307, 308, 309, 14, 0, "Carichi Permanenti G2", 0},
        {42, 43, 44, 45, 174, 175, 2, 0, "Carichi d'Esercizio", 0},
        {46, 47, 48, 49, 176, 177, 3, 0, "Delta Termico", 0},
        {238, 239, 240, 241, 242, 243, 7, 0, "Torsione Accidentale X", 0},
        {244, 245, 246, 247, 248, 249, 8, 0, "Torsione Accidentale Y", 0},
        {50, 51, 52, 53, 178, 179, 4, 0, "Sisma X", 1},
        {54, 55, 56, 57, 180, 181, 5, 0, "Sisma Y", 2},
        {58, 59, 60, 61, 182, 183, 6, 0, "Sisma Z", 3},
    };
    int n = nubrel::MaxAzioniUtente;
    if (!tutte && m)
        n = std::min<int>(m->DatiGenModello.StrutturaDatiGenerali.Azioni.NumAzioniUtente, nubrel::MaxAzioniUtente);
    for (int i = 1; i <= n; ++i) {
        const int b = 3001 + 4 * (i - 1), p = 3501 + 2 * (i - 1);
        std::string nome = "condizione ";
        if (m)
            nome += m->DatiGenModello.StrutturaDatiGenerali.Azioni.Nomi[i];
        if (nome.size() > 23)
            nome.resize(23);
        c.push_back({b, b + 1, b + 2, b + 3, p, p + 1, 9, i - 1, nome, 0});
    }
    return c;
}

// Position of the condition in the calculation (0 when it does not hold it).
int PosizioneRis(const TInputMovra& m, const TCondizioneRis& c)
{
    const int base = m.DatiGenModello.getPosAzione(c.tipo);
    if (base <= 0)
        return 0;
    const int p = base + c.offset;
    if (c.tipo == 9 && c.offset >= m.DatiGenModello.StrutturaDatiGenerali.Azioni.NumAzioniUtente)
        return 0;
    // The solver's list may hold conditions of its own after the model's
    // (wind, construction phases): the position must name the same kind.
    const auto& s = SefRis();
    if (p > s.NumAzioni() || s.Azioni[static_cast<std::size_t>(p)].Tipo != c.tipo)
        return 0;
    return p;
}

std::string TitoloCondizioneRis(const TInputMovra& m, const TCondizioneRis& c)
{
    const vantor::TNormativa codice = CodiceNormaRis(m);
    switch (c.tipo) {
    case 1: return codice == vantor::TNormativa::Eurocodici ? " Risultati Condizioni (Carichi Permanenti)." : " Risultati Condizioni (Carichi Permanenti - G1).";
    case 14: return " Risultati Condizioni (Carichi Permanenti - G2).";
    case 2: return " Risultati Condizioni (Carichi d’Esercizio).";
    case 3: return " Risultati Condizioni (Delta Termico).";
    case 7: return " Risultati Condizioni (Torsione Accidentale X).";
    case 8: return " Risultati Condizioni (Torsione Accidentale Y).";
    default: break;
    }
    const int i = c.offset + 1;
    if (i < 1 || i > nubrel::MaxAzioniUtente)
        v::LanciaRangeError(i, 1, nubrel::MaxAzioniUtente);
    return " Risultati Condizioni (" + m.DatiGenModello.StrutturaDatiGenerali.Azioni.Nomi[i] + ").";
}

// The level-3 heading of a static or user condition, and of a seismic
// direction (1 X, 2 Y, 3 Z).
void StampaTitoloCondizioneStatica(const TInputMovra& m, const TCondizioneRis& c)
{
    StampaIntestazione(3, TitoloCondizioneRis(m, c));
}
void StampaTitoloCondizioneSisma(int direzione)
{
    static const char* titoli[3] = {" Risultati Condizioni (Sisma X).", " Risultati Condizioni (Sisma Y).",
                                    " Risultati Condizioni (Sisma Z)."};
    if (direzione < 1 || direzione > 3)
        v::LanciaRangeError(direzione, 1, 3);
    StampaIntestazione(3, titoli[direzione - 1]);
}

// ---------------------------------------------------------------------------
// Per condition: nodal displacements and modes

void StampaTabellaCinematismiNodali(const std::vector<corlin::TSefVal6>& cin, int primaColonna)
{
    TTabellaRigaRel tb(ColonneRel({primaColonna, 1000, 1000, 1000, 1000, 1000, 1000}), StileRis);
    tb.Apri();
    RigaTitoloRis(tb, "Cinematismi nodali", 7);
    tb.Celle({"Nodo", "Vx [cm]", "Vy [cm]", "Vz [cm]", "Rx [rad]", "Ry [rad]", "Rz [rad]"});
    tb.Scrivi(true);
    const int n = SefRis().NumNodi;
    for (int i = 1; i <= n; ++i) {
        const auto& x = cin.at(static_cast<std::size_t>(i));
        tb.Celle({Format("%d", {i}), NumeroRis("%1.4f", x[0]), NumeroRis("%1.4f", x[1]), NumeroRis("%1.4f", x[2]),
               NumeroRis("%1.6f", x[3]), NumeroRis("%1.6f", x[4]), NumeroRis("%1.6f", x[5])});
        tb.Scrivi(false);
    }
    tb.Chiudi();
}

void TabellaModiRis(int direzione, const std::string& titolo)
{
    const corlin::TSefDatiModi modi = DatiCalcoloRel->GetDatiModi(0);
    const int m = DatiCalcoloRel->GetNumModi(0);
    // No column bold.
    TTabellaRigaRel tb(ColonneRel({1000, 1000, 1000, 1000}), TStileTabellaRel{true, false});
    tb.Apri();
    RigaTitoloRis(tb, titolo, 4);
    tb.Celle({"Modo", "f [Hz]", "T [s]", "Gx %"});
    tb.Scrivi(true);
    float totale = 0;
    for (int k = 1; k <= m; ++k) {
        const auto& d = modi.Modi.at(static_cast<std::size_t>(k));
        const double massa = d.MassaPerc[static_cast<std::size_t>(direzione)];
        tb.Celle({Format("%d", {k}), Format("%1.3f", {d.Frequenza}),
               Format("%1.3f", {d.Frequenza != 0 ? 1.0 / d.Frequenza : 0.0}), Format("%1.1f", {massa})});
        tb.Scrivi(false);
        totale += static_cast<float>(massa);
    }
    tb.Svuota();
    tb[0] = "Totale Gx (>=85%)";
    tb.Unione(0) = tb.Unione(1) = true;
    tb[3] = Format("%1.1f", {static_cast<double>(totale)});
    tb.Scrivi(true, true);
    tb.Chiudi();
}

// A seismic direction of a modal analysis: its modes table (with the 85 %
// warning of the solver), then the heading and table of its displacements.
void StampaModiECinematismiSisma(const TCondizioneRis& c, int p, const std::string& titolo, bool tabelle)
{
    const corlin::TSefDatiModi modi = DatiCalcoloRel->GetDatiModi(0);
    if (!modi.Raggiunta)
        StampaRigaFormattata("La percentuale di massa eccitata raggiunta è inferiore all’85%;", true, 3);
    const int n = ++NumeroTabella;
    if (tabelle) {
        RigaVuota(2);
        EtichettaTabellaRis(true, n, ".I");
        TabellaModiRis(c.sisma - 1, c.sisma == 1 ? "Direzione X" : c.sisma == 2 ? "Direzione Y" : "Direzione Z");
    } else {
        EtichettaTabellaRis(false, n, ".I");
    }
    RigaVuota(2);
    StampaTitoloParagrafo(titolo);
    RigaVuota();
    const int n2 = ++NumeroTabella;
    if (tabelle) {
        EtichettaTabellaRis(true, n2, ".I");
        StampaTabellaCinematismiNodali(DatiCalcoloRel->GetCinNodi(p, 0, 0, 1), 500);
    } else {
        EtichettaTabellaRis(false, n2, ".I");
        RigaVuota();
    }
    RigaVuota(2);
}

// A seismic direction of an analysis without modes (static equivalent):
// its heading, an empty line, then its displacements.
void StampaCinematismiNodaliSismaStatica(int p, const std::string& titolo, bool tabelle)
{
    StampaTitoloParagrafo(titolo);
    RigaVuota();
    const int n = ++NumeroTabella;
    EtichettaTabellaRis(tabelle, n, ".I");
    if (tabelle)
        StampaTabellaCinematismiNodali(DatiCalcoloRel->GetCinNodi(p, 0, 0, 1), 700);
    RigaVuota(2);
}

void StampaCinematismiNodaliCondizione(const TInputMovra& m, const TCondizioneRis& c, int p, bool tabelle)
{
    (void)m;
    const auto& s = SefRis();
    vantor::IncrementaParagrafo(4);
    const std::string idx = vantor::GeneraIndiceParagrafo();
    const std::string titolo = idx + " Cinematismi nodali " + DescrizioneStatoLimiteAzione(c.tipo);
    if (c.sisma != 0) {
        if ((c.sisma == 3 ? s.TipoAnalisiV : s.TipoAnalisiH) == 2)
            StampaModiECinematismiSisma(c, p, titolo, tabelle);
        else
            StampaCinematismiNodaliSismaStatica(p, titolo, tabelle);
        return;
    }
    StampaTitoloParagrafo(titolo);
    const int n = ++NumeroTabella;
    if (!tabelle) {
        EtichettaTabellaRis(false, n, ".I");
        RigaVuota();
        return;
    }
    EtichettaTabellaRis(true, n, ".I");
    StampaTabellaCinematismiNodali(DatiCalcoloRel->GetCinNodi(p, 0, 0, 1), 700);
    RigaVuota(3);
}

// ---------------------------------------------------------------------------
// Per condition: member stresses and reactions

} // namespace

float LunghezzaAstaRis(const corlin::TSefInput& s, const corlin::TSefAsta& a)
{
    const auto& i = s.Nodi.at(static_cast<std::size_t>(a.NodoI));
    const auto& j = s.Nodi.at(static_cast<std::size_t>(a.NodoJ));
    float L = 0;
    v::Matematica3d::Distanza3D(i.X, i.Y, i.Z, j.X, j.Y, j.Z, L);
    return L;
}

// Storey and fixed lines of the model member a solver member comes from;
// false for a member the model does not name (generated links).
bool AstaModelloRis(const TInputMovra& m, const corlin::TSefAsta& e, int& piano, std::string& fili,
                    nubrel::TAstaMovra& a, const char* separatore)
{
    if (e.AstaModello <= 0)
        return false;
    int num = 0;
    m.GestioneAste.getAstaGlob(e.AstaModello, piano, num, a);
    if (nubrel::AstaOrizzontale(a.TipoAsta))
        fili = std::to_string(a.Filo1) + separatore + std::to_string(a.Filo2);
    else
        fili = std::to_string(a.Filo1);
    return true;
}

namespace {

void StampaSollecitazioniAsteCondizione(const TInputMovra& m, const TCondizioneRis& c, int p, bool tabelle)
{
    vantor::IncrementaParagrafo(4);
    StampaTitoloParagrafo(vantor::GeneraIndiceParagrafo() + " Sollecitazioni " + DescrizioneStatoLimiteAzione(c.tipo));
    const int n = ++NumeroTabella;
    if (!tabelle) {
        EtichettaTabellaRis(false, n, ".I");
        RigaVuota(2);
        return;
    }
    const auto diag = DatiCalcoloRel->GetDiagAste(p, 0, 0, 0, false, 1.0);
    EtichettaTabellaRis(true, n, ".I");
    const auto& s = SefRis();
    TTabellaRigaRel tb(ColonneRel({500, 800, 800, 800, 1000, 1000, 1000, 1000, 1000, 1000}), StileRis);
    tb.Apri();
    RigaTitoloRis(tb, "Sollecitazioni", 10);
    tb.Celle({"Asta", "Imp.", "Fili", "X [cm]", "N [daN]", "Mt [daNm]", "Mxz [daNm]", "Txz [daN]", "Mxy [daNm]",
           "Txy [daN]"});
    tb.Scrivi(true);
    for (int i = 1; i <= s.NumAste; ++i) {
        const auto& e = s.Aste.at(static_cast<std::size_t>(i));
        tb.Svuota();
        int piano = 0;
        std::string fili;
        nubrel::TAstaMovra a;
        tb[0] = Format("%d", {i});
        if (AstaModelloRis(m, e, piano, fili, a)) {
            tb[1] = NomePianoRis(m, piano);
            tb[2] = fili;
        }
        RigheStazioniSollecitazioniRis(tb, s, e, diag.at(static_cast<std::size_t>(i)));
    }
    tb.Chiudi();
    RigaVuota(2);
}

void StampaTabellaReazioniVincolari(const TInputMovra& m, const TCondizioneRis& c, int p, int tipo, bool tabelle)
{
    const auto reaz = DatiCalcoloRel->GetReazNodi(p, static_cast<corlin::TTipoVerifica>(tipo));
    const auto reazM = DatiCalcoloRel->GetReazNodiMaster(p, static_cast<corlin::TTipoVerifica>(tipo));
    // The limit state of the values listed: a seismic or torsion condition
    // is solved with the life-safety spectrum (the damage one for the
    // second table), as its displacements and stresses say in their own
    // headings; the other conditions keep the heading of their code.
    const bool spettroSLV = DescrizioneStatoLimiteAzione(c.tipo) == "SLV";
    const std::string sl = tipo == 1 ? "SLD" : spettroSLV || CodiceNormaRis(m) == vantor::TNormativa::DM2008 ? "SLV" : "SLU";
    StampaTitoloParagrafo(vantor::GeneraIndiceParagrafo() + " Reazioni Vincolari " + sl);
    const int n = ++NumeroTabella;
    if (!tabelle) {
        EtichettaTabellaRis(false, n, ".I");
        RigaVuota();
        return;
    }
    EtichettaTabellaRis(true, n, ".I");
    const auto& s = SefRis();
    TTabellaRigaRel tb(ColonneRel({1000, 1000, 1000, 1000, 1000, 1000, 1000}), StileRis);
    tb.Apri();
    tb.Svuota();
    tb[1] = "Reazioni";
    for (std::size_t c = 1; c < 6; ++c)
        tb.Unione(c) = true;
    tb.Scrivi(true, true);
    tb.Svuota();
    tb.Celle({"Nodo Vinc.", "Rx [daN]", "Ry [daN]", "Rz [daN]", "Rfx [daNm]", "Rfy [daNm]", "Rfz [daNm]"});
    tb.Scrivi(true);
    auto riga = [&](const std::string& nome, const corlin::TSefVal6& r) {
        tb.Celle({nome, NumeroRis("%1.2f", r[0]), NumeroRis("%1.2f", r[1]), NumeroRis("%1.2f", r[2]),
               NumeroRis("%1.2f", -r[3] / 100.0), NumeroRis("%1.2f", -r[4] / 100.0), NumeroRis("%1.2f", -r[5] / 100.0)});
        tb.Scrivi(false);
    };
    for (int i = 1; i <= s.NumNodi; ++i)
        if (VincolatoRis(s.Nodi.at(static_cast<std::size_t>(i))))
            riga(Format("%d", {i}), reaz.at(static_cast<std::size_t>(i)));
    for (int j = 1; j <= s.NumMaster; ++j)
        if (VincolatoRis(s.Master.at(static_cast<std::size_t>(j))))
            riga(Format("M%d", {j}), reazM.at(static_cast<std::size_t>(j)));
    tb.Chiudi();
    RigaVuota();
}

void StampaReazioniVincolariCondizione(const TInputMovra& m, const TCondizioneRis& c, int p, bool tabelle)
{
    vantor::IncrementaParagrafo(4);
    StampaTabellaReazioniVincolari(m, c, p, 0, tabelle);
    // Under D.M. 2008 the seismic and torsion conditions also give the
    // reactions of their damage spectrum.
    const bool sismica = c.tipo >= 4 && c.tipo <= 8;
    if (sismica && CodiceNormaRis(m) == vantor::TNormativa::DM2008 && TipoCalcolatoRis(1)) {
        vantor::IncrementaParagrafo(4);
        RigaVuota();
        StampaTabellaReazioniVincolari(m, c, p, 1, tabelle);
    }
    RigaVuota();
}

// ---------------------------------------------------------------------------
// Per condition: walls and plates

using MassimiSollecitazioni2D = std::array<double, 8>;

MassimiSollecitazioni2D MassimiSollecitazioniGruppo2D(int p, int gruppo)
{
    MassimiSollecitazioni2D r{};
    const auto& g = SefRis().Piastre.at(static_cast<std::size_t>(gruppo));
    const auto soll = DatiCalcoloRel->getDiagPiastre(gruppo, p, 0, 1.0);
    for (int e = 1; e <= g.NumElementi; ++e) {
        const int nv = g.Elementi.at(static_cast<std::size_t>(e)).NumVertici();
        for (int k = 0; k < nv; ++k)
            for (std::size_t c = 0; c < 8; ++c) {
                const double x = soll.at(static_cast<std::size_t>(e))[static_cast<std::size_t>(k)][c];
                // The later of two equal magnitudes stands, with its sign.
                if (!(std::fabs(x) < std::fabs(r[c])))
                    r[c] = x;
            }
        if (ElaboraMessaggiRelazione)
            ElaboraMessaggiRelazione();
    }
    return r;
}
} // namespace

// The storey and the fixed-line text of a wall (kind 1) or plate (kind 2) group.
void DescriviGruppo2DRis(const TInputMovra& m, const corlin::TSefPiastra& g, std::string& piano, std::string& fili)
{
    int pi = 0, num = 0;
    if (g.Tipo == 1) {
        const nubrel::TMur w = m.Muri.getMuroGlob(g.NumeroGlobale, pi, num);
        fili = Format("%d-%d", {w.Filo1, w.Filo2});
    } else {
        (void)m.SolaiPlatee.getMagliaGlob(g.NumeroGlobale, pi, num);
        fili = m.SolaiPlatee.getElencoFiliFissi(pi, num);
    }
    piano = NomePianoRis(m, pi);
}

const std::array<const char*, 11>& IntestazioniPiastreRis(bool pareti)
{
    static const std::array<const char*, 11> w = {"Parete", "Impalcato", "Fili", "N1-1  [daN/cm]", "N2-2  [daN/cm]",
                                                  "N1-2  [daN/cm]", "M1-1 [daNcm/cm]", "M2-2 [daNcm/cm]",
                                                  "M1-2 [daNcm/cm]", "T1-3  [daN/cm]", "T2-3  [daN/cm]"};
    static const std::array<const char*, 11> p = {"Piastra", "Impalcato", "Fili", "N1-1  [daN/cm]", "N2-2  [daN/cm]",
                                                  "N1-2  [daN/cm]", "M1-1 [daNcm/cm]", "M2-2 [daNcm/cm]",
                                                  "M1-2 [daNcm/cm]", "T1-3  [daN/cm]", "T2-3  [daN/cm]"};
    return pareti ? w : p;
}

namespace {

void StampaTabellaSollecitazioni2D(const TInputMovra& m, const TCondizioneRis& c, int p, bool tabelle, bool pareti)
{
    vantor::IncrementaParagrafo(4);
    StampaTitoloParagrafo(vantor::GeneraIndiceParagrafo() + (pareti ? " Pareti " : " Piastre ") +
                          DescrizioneStatoLimiteAzione(c.tipo));
    const int n = ++NumeroTabella;
    if (!tabelle) {
        EtichettaTabellaRis(false, n, ".I");
        RigaVuota(2);
        return;
    }
    EtichettaTabellaRis(true, n, ".I");
    TTabellaRigaRel tb(ColonneRel({700, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}), StileRis);
    tb.Apri();
    tb.Svuota();
    const auto& h = IntestazioniPiastreRis(pareti);
    for (std::size_t k = 0; k < h.size(); ++k)
        tb[k] = h[k];
    tb.Scrivi(true);
    const auto& s = SefRis();
    int riga = 0;
    for (int g = 1; g <= s.NumPiastre; ++g) {
        const auto& gr = s.Piastre.at(static_cast<std::size_t>(g));
        if (gr.Tipo != (pareti ? 1 : 2))
            continue;
        StatoRis((pareti ? "Parete " : "Piastra ") + std::to_string(g));
        std::string piano, fili;
        DescriviGruppo2DRis(m, gr, piano, fili);
        const MassimiSollecitazioni2D mx = MassimiSollecitazioniGruppo2D(p, g);
        tb.Svuota();
        tb[0] = Format("%d", {++riga});
        tb[1] = piano;
        tb[2] = fili;
        for (std::size_t k = 0; k < 8; ++k)
            tb[3 + k] = NumeroRis("%1.3f", mx[k]);
        tb.Scrivi(false);
    }
    tb.Chiudi();
    RigaVuota(2);
}

// The wall and plate tables of a condition (its level-4 heading, the
// value of largest magnitude of each component per group).
void StampaTabellaSollecitazioniPareti(const TInputMovra& m, const TCondizioneRis& c, int p, bool tabelle)
{
    StampaTabellaSollecitazioni2D(m, c, p, tabelle, true);
}
void StampaTabellaSollecitazioniPiastre(const TInputMovra& m, const TCondizioneRis& c, int p, bool tabelle)
{
    StampaTabellaSollecitazioni2D(m, c, p, tabelle, false);
}
void StampaSollecitazioniParetiCondizione(const TInputMovra& m, const TCondizioneRis& c, int p, bool tabelle)
{
    StampaTabellaSollecitazioniPareti(m, c, p, tabelle);
}
void StampaSollecitazioniPiastreCondizione(const TInputMovra& m, const TCondizioneRis& c, int p, bool tabelle)
{
    StampaTabellaSollecitazioniPiastre(m, c, p, tabelle);
}

// ---------------------------------------------------------------------------
// Chapter heading and legend

// The critical multiplier of the static loads the PGA run reached: the
// multiplier at which the ultimate checks first failed, or the last step's
// when they held to the end (the run shows no more than that); a negative
// value without a finished run.
double MoltiplicatoreCriticoRis()
{
    if (!DatiCalcoloPGARel)
        return -1;
    try {
        const corlin::TPGA_Risultati r = DatiCalcoloPGARel->Leggi();
        if (r.Lambda.empty())
            return -1;
        return r.MoltiplicatoreCapacita(0);
    } catch (const std::exception&) {
        return -1;
    }
}

void StampaCapitoloRisultatiCalcolo(bool tabelle, const TInputMovra& m)
{
    StampaIntestazione(1, " Risultati di Calcolo.");
    // Under the critical-multiplier assessment every result below is the
    // structure's at that multiplier: the chapter says which.
    if (m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento ==
        nubrel::TTipoCalcoloIndicatore::MoltiplicatoreCritico) {
        const double l = MoltiplicatoreCriticoRis();
        v::StampaGenCr3(l < 0 ? std::string("Moltiplicatore critico non calcolato (nessun calcolo PGA).")
                              : Format("I risultati qui di seguito riportati sono relativi al moltiplicatore critico "
                                       "pari a %1.3f.",
                                       {l}));
    }
    if (!tabelle) {
        StampaRigaRtfTabulata(v::Rtf_B1 +
                              "N.B. Le tabelle richiamate ai vari riferimenti sono contenute nell’allegato "
                              "\"Tabulati di Calcolo\"" +
                              v::Rtf_B0);
        RigaVuota();
    }
}

void RigheRis(std::initializer_list<const char*> righe)
{
    for (const char* r : righe) {
        if (*r == '\0')
            RigaVuota();
        else
            StampaRigaRtfTabulata(r);
    }
}
} // namespace

std::string PediceRis(const std::string& simbolo, const std::string& pedice, const std::string& resto)
{
    return simbolo + v::Rtf_P1 + pedice + v::Rtf_P0 + resto;
}

namespace {

void StampaLegendaRisultatiCondizioni(bool tabelle)
{
    StampaIntestazione(2, " Risultati Condizioni.");
    v::StampaBold = false;
    if (tabelle) {
        RigaVuota();
        ImpostaCarattereTesto();
        RigheRis({"Asta\t\t\t: numerazione interna dell’asta.", "Imp.\t\t\t: impalcato al quale appartiene l’asta considerata.",
                  "Fili\t\t\t: fili fissi ai quali appartiene l’asta considerata.", "Nodo\t\t\t: numerazione interna del nodo.",
                  "Nodo Vinc.\t\t: numerazione interna del nodo vincolato.",
                  "X\t\t\t\t: distanza dal nodo iniziale misurata lungo l’asse dell’asta.", "",
                  "Cinematismi nodali\t: valore dello spostamento. Per le azioni sismiche è riferito allo spettro elastico:",
                  "\tVx\t\t\t: traslazione X rispetto al sistema di riferimento globale.",
                  "\tVy\t\t\t: traslazione Y rispetto al sistema di riferimento globale.",
                  "\tVz\t\t\t: Traslazione Z rispetto al sistema di riferimento globale.",
                  "\tRx\t\t\t: rotazione attorno all’asse X del sistema di riferimento globale.",
                  "\tRy\t\t\t: rotazione attorno all’asse Y del sistema di riferimento globale.",
                  "\tRz\t\t\t: rotazione attorno all’asse Z del sistema di riferimento globale.", "", "Sollecitazioni:",
                  "\tN\t\t\t: valore dello Sforzo Normale nel punto considerato."});
        StampaRigaRtfTabulata(PediceRis("\tM", "T", "\t\t\t: valore del Momento Torcente nel punto considerato."));
        StampaRigaRtfTabulata(PediceRis("\tM", "XZ", "\t\t\t: valore del Momento Flettente X-Z nel punto considerato."));
        StampaRigaRtfTabulata(PediceRis("\tT", "XZ", "\t\t\t: valore del Taglio X-Z nel punto considerato."));
        StampaRigaRtfTabulata(PediceRis("\tM", "XY", "\t\t\t: valore del Momento Flettente X-Y nel punto considerato."));
        StampaRigaRtfTabulata(PediceRis("\tT", "XY", "\t\t\t: valore del Taglio X-Y nel punto considerato."));
        RigheRis({"", "Reazioni:", "\tRx\t\t\t: reazione vincolare in direzione X (riferimento globale);",
                  "\tRy \t\t\t: reazione vincolare in direzione Y (riferimento globale);",
                  "\tRz \t\t\t: reazione vincolare in direzione Z (riferimento globale);",
                  "\tRfx \t\t\t: reazione vincolare intorno ad X (riferimento globale);",
                  "\tRfy \t\t\t: reazione vincolare intorno ad Y (riferimento globale);",
                  "\tRfz \t\t\t: reazione vincolare intorno ad Z (riferimento globale).", "",
                  "Parete/Piastra\t: numerazione dei fili fissi per impalcato della parete/piastra intesa come insieme di "
                  "elementi bidimensionali;",
                  "Sollecitazioni:",
                  "\tN1-1\t\t: valore dello Sforzo Normale sulla faccia di normale parallela all’asse 1 in direzione 1 nel "
                  "punto considerato;",
                  "\tN2-2\t\t: valore dello Sforzo Normale sulla faccia di normale parallela all’asse 2 in direzione 2 nel "
                  "punto considerato;",
                  "\tN1-2\t\t: valore dello Sforzo Normale sulla faccia di normale parallela all’asse 1 in direzione 2 nel "
                  "punto considerato;",
                  "\tM1-1\t\t: valore dello Momento Flettente sulla faccia di normale parallela all’asse 1 nel punto "
                  "considerato;",
                  "\tM2-2\t\t: valore dello Momento Flettente sulla faccia di normale parallela all’asse 2 nel punto "
                  "considerato;",
                  "\tM1-2\t\t: valore dello Momento Torcente sulle faccie nel punto considerato;",
                  "\tT1-3\t\t: valore del Taglio sulla faccia di normale parallela all’asse 1 in direzione 3 nel punto "
                  "considerato;",
                  "\tT2-3\t\t: valore del Taglio sulla faccia di normale parallela all’asse 2 in direzione 3 nel punto "
                  "considerato;"});
        const auto& s = SefRis();
        if (s.TipoAnalisiH == 2 || s.TipoAnalisiV == 2) {
            RigheRis({"", "Modo:", "\tf\t\t\t: valore della frequenza del modo i-esimo;",
                      "\tT\t\t\t: valore del periodo del modo i-esimo;"});
            StampaRigaRtfTabulata(PediceRis("\tG", "x", "\t\t\t: valore del coefficiente di partecipazione del modo i-esimo;"));
            RigaVuota();
        }
    }
    RigaVuota(2);
}

// ---------------------------------------------------------------------------
// Combination tables

void StampaLegendaCombinazioni()
{
    StampaIntestazione(2, " Combinazioni.");
    StampaRigaFormattata("La terminologia utilizzata è la seguente :", false, 3);
    RigaVuota();
    for (const char* r : {"Nodo Vinc.\t: numerazione interna del nodo vincolato.",
                          "Asta\t\t: numerazione interna al calcolo dell’asta.", "Imp.\t\t: livello di appartenenza dell’asta.",
                          "Fili\t\t: Fili Fissi delimitanti l’asta.", "L   \t\t: Lunghezza dell’asta nel modello di calcolo.",
                          "Comb\t\t: Combinazione di Carico."})
        StampaRigaFormattata(r, false, 3);
    RigaVuota();
    RigheRis({"Sollecitazioni:", "\tNi  \t\t: Valore dello Sforzo normale nella i-esima sezione.",
              "\tMti \t\t: Valore del Momento Torcente nella i-esima sezione.",
              "\tMxzi\t\t: Valore del Momento Flettente X-Z nella i-esima sezione.",
              "\tTxzi\t\t: Valore del Taglio X-Z nella i-esima sezione.",
              "\tMxyi\t\t: Valore del Momento Flettente X-Y nella i-esima sezione.",
              "\tTxyi\t\t: Valore dello Taglio X-Y nella i-esima sezione.",
              "\tX   \t\t: distanza dal nodo iniziale della sezione i-esima misurata lungo l’asse dell’asta.", "",
              "Reazioni:", "\tRx \t\t: reazione vincolare in direzione X (riferimento globale);",
              "\tRy \t\t: reazione vincolare in direzione Y (riferimento globale);",
              "\tRz \t\t: reazione vincolare in direzione Z (riferimento globale);",
              "\tRfx\t\t: reazione vincolare intorno ad X (riferimento globale);",
              "\tRfy\t\t: reazione vincolare intorno ad Y (riferimento globale);",
              "\tRfz\t\t: reazione vincolare intorno ad Z (riferimento globale).", ""});
}

struct TInsiemeCombRis {
    int posizione;
    const char* nome;
    int tipo;
};

const std::array<TInsiemeCombRis, 7>& InsiemiCombRis()
{
    static const std::array<TInsiemeCombRis, 7> t = {{{0, "Combinazioni SLV", 0},
                                                      {1, "Combinazioni SLC", 8},
                                                      {2, "Combinazioni SLD", 1},
                                                      {3, "Combinazioni SLO", 9},
                                                      {4, "Combinazioni SLE Caratteristiche", 2},
                                                      {5, "Combinazioni SLE Frequenti", 3},
                                                      {6, "Combinazioni SLE Quasi Permanenti", 4}}};
    return t;
}

// The sets the combination chapters write: their box ticked, the set
// treated and held by the calculation.
std::vector<TInsiemeCombRis> InsiemiCombinazioniAttiviRis(const TInputMovra& m)
{
    bool slv = true, slc = false, sld = false, slo = false, val = false;
    LeggiStatiLimiteSismiciAttivi(m, checkdata::PreferenzeVerifiche().Sld.EseguiVerifica != 0, slv, slc, sld, slo, val);
    const bool attivi[7] = {true, slc, sld, slo, VerificheEsercizioCaratteristicheAttive(),
                            VerificheEsercizioFrequentiAttive(), VerificheEsercizioQuasiPermanentiAttive()};
    std::vector<TInsiemeCombRis> r;
    for (const auto& x : InsiemiCombRis())
        if (StatiLimiteStampati[static_cast<std::size_t>(x.posizione)] != 0 && attivi[x.posizione] &&
            TipoCalcolatoRis(x.tipo))
            r.push_back(x);
    return r;
}

} // namespace

// "C.C. k" for a fixed combination, "C.C. U" + its count among the printed
// user combinations of the member; a seismic combination gives two rows,
// the seismic terms taken with either sign.
std::string EtichettaCombRis(int k, int fisse, int& utenti)
{
    if (k <= fisse)
        return "C.C. " + std::to_string(k);
    return "C.C. U" + std::to_string(++utenti);
}

namespace {

void StampaCombinazioniSollecitazione(const TInputMovra& m, const TInsiemeCombRis& ins, int k, bool tabelle)
{
    static const char* parole[6] = {" Sforzo Normale", " Momento Torcente", " Momento Flettente", " Taglio X-Z",
                                    " Momento Flettente X-Y", " Taglio X-Y"};
    static const char* celle[6] = {"Sforzo Normale (N) [daN] - ", "Momento Torcente (Mt) [daNm] - ",
                                   "Momento Flettente (Mxz) [daNm] - ", "Taglio (Txz) [daN] - ",
                                   "Momento Flettente (Mxy) [daNm] - ", "Taglio (Txy) [daN] - "};
    static const char* simboli[6] = {"N", "Mt", "Mxz", "Txz", "Mxy", "Txy"};
    static const char* frasi[6] = {"dello sforzo normale (N)", "del momento torcente (Mt)", "del momento flettente (Mxz)",
                                   "del taglio (Txz)", "del momento flettente (Mxy)", "del taglio (Txy)"};
    StampaIntestazione(3, std::string(parole[k]) + " - " + ins.nome + ".");
    const int n = ++NumeroTabella;
    if (!tabelle) {
        EtichettaTabellaRis(false, n, ".I");
        RigaVuota();
        return;
    }
    StampaRigaFormattata(std::string("I prospetti seguenti riportano i valori ") + frasi[k] +
                             " per tutte le aste che definiscono la struttura e per tutte le combinazioni di carico "
                             "utilizzate. " +
                             (CodiceNormaRis(m) == vantor::TNormativa::DM2018
                                  ? "Tali valori sono stati ricavati in funzione della classificazione fragile-duttile "
                                    "dell’elemento considerato e dunque del relativo fattore di comportamento."
                                  : "Tali valori sono stati ricavati in funzione della classificazione fragile-duttile "
                                    "dell’elemento considerato e dunque del relativo fattore di struttura."),
                         false, 3);
    RigaVuota();
    const auto& dg = m.DatiGenModello;
    const int F = dg.GetNumCombinazioniFisse(ins.tipo);
    const int U = dg.getNumCombinazioniUtente(ins.tipo);
    EtichettaTabellaRis(true, n, ".I");
    TTabellaRigaRel tb(ColonneRel({600, 1000, 800, 600, 1000, 800, 800, 800, 800, 800, 800, 800, 800, 800}), StileRis);
    tb.Apri();
    RigaTitoloRis(tb, std::string(celle[k]) + ins.nome, 14);
    tb.Celle({"Asta", "Imp.", "Fili", "L [cm]", "Comb."});
    for (std::size_t q = 0; q < 9; ++q)
        tb[5 + q] = std::string(simboli[k]) + v::Rtf_P1 + std::to_string(q + 1) + v::Rtf_P0;
    tb.Scrivi(true, false, true);
    tb.Svuota();
    const auto& s = SefRis();
    const auto tv = static_cast<corlin::TTipoVerifica>(ins.tipo);
    auto def = std::make_unique<corlin::TDatiInviluppo>();
    const double scala = k == 1 || k == 2 || k == 4 ? 100.0 : 1.0;
    for (int i = 1; i <= s.NumAste; ++i) {
        if (RelazioneInterrotta())
            break;
        const auto& e = s.Aste.at(static_cast<std::size_t>(i));
        const int sud = std::min<int>(e.Suddivisioni, 19);
        if (sud == 0)
            continue;
        StatoRis(std::string(parole[k] + 1) + " - " + ins.nome + " - Asta " + std::to_string(i));
        int piano = 0;
        std::string fili;
        nubrel::TAstaMovra a;
        const bool conModello = AstaModelloRis(m, e, piano, fili, a);
        std::array<std::string, 5> testa = {Format("%d", {i}), conModello ? NomePianoRis(m, piano) : std::string(),
                                            fili, Format("%f", {static_cast<double>(LunghezzaAstaRis(s, e))}), ""};
        // Stations of the columns: 0..3 and the end (short form), 0..7 and the end.
        std::vector<int> stazioni;
        const int ultimaIntermedia = sud <= 5 ? 3 : 7;
        for (int j = 0; j <= ultimaIntermedia && j < sud; ++j)
            stazioni.push_back(j);
        stazioni.push_back(sud);
        bool primaRiga = true;
        int utenti = 0;
        for (int kc = 1; kc <= F + U; ++kc) {
            if (!CombinazioneStampata(ins.tipo, kc))
                continue;
            DatiInviluppoRel->getDatiInviluppoCombSingola(tv, kc, *def);
            const auto d = DatiInviluppoRel->GetDiagAstaUtente(i, tv, *def, corlin::IE_FondazioneA1, nullptr, 1.0);
            auto colonna = [&](std::size_t q) { return q < stazioni.size() - 1 ? 5 + q : (sud <= 5 ? 9 : 13); };
            if (primaRiga) {
                tb.Svuota();
                for (std::size_t c = 0; c < 5; ++c)
                    tb[c] = testa[c];
                for (std::size_t c = 5; c < 14; ++c)
                    tb[c] = "-";
                const auto& p0 = d.Max.Valori[0];
                for (std::size_t q = 0; q < stazioni.size(); ++q) {
                    const auto& pj = d.Max.Valori[static_cast<std::size_t>(stazioni[q])];
                    const double dist =
                        std::sqrt(std::pow(pj[0] - p0[0], 2) + std::pow(pj[1] - p0[1], 2) + std::pow(pj[2] - p0[2], 2));
                    tb[colonna(q)] = q == 0                       ? std::string("(X=0)")
                                             : q == stazioni.size() - 1 ? std::string("(X=L)")
                                                                        : "(X=" + Format("%1.0f", {dist}) + ")";
                }
                tb.Scrivi(true);
                primaRiga = false;
            }
            const std::string etichetta = EtichettaCombRis(kc, F, utenti);
            const bool sismica = DatiInviluppoRel->CombSismica(tv, kc);
            for (int segno = 0; segno < (sismica ? 2 : 1); ++segno) {
                const auto& blocco = segno == 0 ? d.Max : d.Min;
                for (std::size_t c = 0; c < 4; ++c)
                    tb[c].clear();
                tb[4] = etichetta + (sismica ? (segno == 0 ? " (+)" : " (-)") : "");
                for (std::size_t c = 5; c < 14; ++c)
                    tb[c] = "-";
                for (std::size_t q = 0; q < stazioni.size(); ++q)
                    tb[colonna(q)] = NumeroRis(
                        "%1.0f", blocco.Valori[static_cast<std::size_t>(stazioni[q])][3 + static_cast<std::size_t>(k)] /
                                     scala);
                tb.Scrivi(false);
            }
        }
    }
    tb.Chiudi();
    RigaVuota();
}

void StampaReazioniVincolariCombinazioni(const TInputMovra& m, const TInsiemeCombRis& ins, bool tabelle)
{
    StampaIntestazione(3, std::string(" Reazioni Vincolari ") + ins.nome);
    const int n = ++NumeroTabella;
    if (!tabelle) {
        EtichettaTabellaRis(false, n, ".I");
        RigaVuota();
        return;
    }
    EtichettaTabellaRis(true, n, ".I");
    TTabellaRigaRel tb(ColonneRel(std::vector<int>(8, 1000)), StileRis);
    tb.Apri();
    tb.Svuota();
    tb[1] = "Reazioni";
    for (std::size_t c = 1; c < 7; ++c)
        tb.Unione(c) = true;
    tb.Scrivi(true, true);
    tb.Svuota();
    tb.Celle({"Nodo Vinc.", "Comb.", "Rx [daN]", "Ry [daN]", "Rz [daN]", "Rfx [daNm]", "Rfy [daNm]", "Rfz [daNm]"});
    tb.Scrivi(true);
    const auto& dg = m.DatiGenModello;
    const int F = dg.GetNumCombinazioniFisse(ins.tipo);
    const int C = F + dg.getNumCombinazioniUtente(ins.tipo);
    const auto tv = static_cast<corlin::TTipoVerifica>(ins.tipo);
    auto def = std::make_unique<corlin::TDatiInviluppo>();
    StatoRis(std::string("Reazioni Vincolari - ") + ins.nome);
    const auto& s = SefRis();
    auto nodo = [&](const std::string& nome, auto reazioni) {
        tb.Svuota();
        tb[0] = nome;
        for (int j = 1; j <= C; ++j) {
            if (!CombinazioneStampata(ins.tipo, j))
                continue;
            DatiInviluppoRel->getDatiInviluppoCombSingola(tv, j, *def);
            const corlin::TInviluppoNodo r = reazioni(*def);
            const bool sismica = DatiInviluppoRel->CombSismica(tv, j);
            const std::string et = j <= F ? "C.C. " + std::to_string(j) : "C.C. U" + std::to_string(j - F);
            for (int segno = 0; segno < (sismica ? 2 : 1); ++segno) {
                const auto& x = segno == 0 ? r.Max : r.Min;
                tb[1] = et + (sismica ? (segno == 0 ? " (+)" : " (-)") : "");
                for (std::size_t k = 0; k < 6; ++k)
                    tb[2 + k] = NumeroRis("%1.2f", k < 3 ? x[k] : -x[k] / 100.0);
                tb.Scrivi(false);
                tb[0].clear();
            }
        }
    };
    bool fermato = false;
    for (int i = 1; i <= s.NumNodi && !fermato; ++i) {
        if (RelazioneInterrotta()) {
            fermato = true;
            break;
        }
        if (VincolatoRis(s.Nodi.at(static_cast<std::size_t>(i))))
            nodo(Format("%d", {i}), [&](const corlin::TDatiInviluppo& d) {
                return DatiInviluppoRel->getReazNodoUtente(i, tv, d, corlin::IE_FondazioneA1);
            });
    }
    for (int j = 1; j <= s.NumMaster && !fermato; ++j) {
        if (RelazioneInterrotta())
            break;
        if (VincolatoRis(s.Master.at(static_cast<std::size_t>(j))))
            nodo(Format("M%d", {j}), [&](const corlin::TDatiInviluppo& d) {
                return DatiInviluppoRel->getReazNodoMasterUtente(j, tv, d, corlin::IE_FondazioneA1);
            });
    }
    tb.Chiudi();
    RigaVuota();
}

// ---------------------------------------------------------------------------
// Damage and operational headings with their nodal envelopes

void StampaInviluppiCinematismiVerificaRis(int tipo, bool tabelle)
{
    StampaIntestazione(3, " Inviluppi dei Cinematismi nodali.");
    RigaVuota();
    StampaRigaFormattata("I dati seguenti riportano i valori dei Cinematismi nodali che definiscono la struttura ed in "
                         "modo particolare:",
                         false, 3);
    RigaVuota();
    const int n = ++NumeroTabella;
    if (tabelle) {
        // The legend names what the table holds: displacements of the node.
        for (const char* r : {"Nodo\t\t\t: numerazione interna del nodo.",
                              "X\t\t\t: distanza dal nodo iniziale misurata lungo l’asse dell’asta.", "",
                              "Cinematismi nodali\t: valore dello spostamento nel nodo considerato:",
                              "\tVx\t\t: traslazione X rispetto al sistema di riferimento globale.",
                              "\tVy\t\t: traslazione Y rispetto al sistema di riferimento globale.",
                              "\tVz\t\t: Traslazione Z rispetto al sistema di riferimento globale.",
                              "\tRx\t\t: rotazione X rispetto al sistema di riferimento globale.",
                              "\tRy\t\t: rotazione Y rispetto al sistema di riferimento globale.",
                              "\tRz\t\t: rotazione Z rispetto al sistema di riferimento globale.",
                              "\tMax\t\t: valore massimo (rispetto al sistema di riferimento globale) dell’inviluppo.",
                              "\tMin\t\t: valore minimo (rispetto al sistema di riferimento globale) dell’inviluppo.",
                              "\tCMax\t\t: combinazione massima di appartenenza del valore considerato nell’inviluppo.",
                              "\tCMin\t\t: combinazione minima di appartenenza del valore considerato nell’inviluppo.",
                              ""}) {
            if (*r == '\0')
                RigaVuota();
            else
                StampaRigaFormattata(r, false, 3);
        }
        EtichettaTabellaRis(true, n, ".I");
        TabellaInviluppoCinematismiRis(tipo == 1 ? "STATO LIMITE DI DANNO" : "STATO LIMITE DI OPERATIVITA’", tipo, 700,
                                       700);
    } else {
        v::StampaBold = false;
        EtichettaTabellaRis(false, n, ".I");
        RigaVuota();
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

void StampaInviluppiCinematismiVerificaSLD(bool tabelle) { StampaInviluppiCinematismiVerificaRis(1, tabelle); }
void StampaInviluppiCinematismiVerificaSLO(bool tabelle) { StampaInviluppiCinematismiVerificaRis(9, tabelle); }
void StampaTitoloVerificaSLD() { StampaIntestazione(2, " Verifica Stati Limite di Danno."); }
void StampaTitoloVerificaSLO() { StampaIntestazione(2, " Verifica Stati Limite di Operatività."); }

} // namespace

// ---------------------------------------------------------------------------
// Driver of the results part

// Why the results cannot be written now ("" when they can).
std::string MotivoRisultati()
{
    if (!InputMovraRel)
        return "nessun modello aperto";
    const auto& st = InputMovraRel->DatiGenModello.StrutturaDatiGenerali.Stati;
    if (st.StatoCalcolo != 2)
        return "il calcolo della struttura non è stato eseguito (o i suoi risultati non sono più validi)";
    if (!DatiCalcoloRel || !DatiInviluppoRel) {
        std::string r = MotivoFileCalcolo(true);
        return r.empty() ? std::string("i risultati del calcolo non sono disponibili: ripetere il calcolo") : r;
    }
    return {};
}

bool ProgettoLineareRis(const TInputMovra& m)
{
    const auto& c = m.DatiGenModello.StrutturaDatiGenerali.Codici;
    return c.TipoAnalisi != 2 && c.TipoIntervento == nubrel::TTipoCalcoloIndicatore::Progetto;
}

// An existing building assessed by a linear analysis: its results are the
// blocks of the limit states, by combination.
bool ValutazioneLineareRis(const TInputMovra& m)
{
    const auto& c = m.DatiGenModello.StrutturaDatiGenerali.Codici;
    return c.TipoAnalisi != 2 && c.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
}

bool IdValutazioneRis(int id)
{
    if (id == 78 || id == 1777 || id == 142 || id == 2005 || id == 268 || id == 2006 || id == 1063 || id == 2007 ||
        id == 1064 || id == 2008 || id == 267 || id == 265 || id == 263 || id == 294 || id == 1073 || id == 1074 ||
        id == 1075 || id == 1076 || id == 1077 || id == 1078)
        return true;
    const auto& ids = IdRisultatiPGA();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A ticked paragraph that can be written now: its status text is shown;
// one that cannot is listed with the reason.
bool ApriParagrafoRis(int id, const std::string& motivo, const std::string& stato)
{
    if (!ParagrafoSelezionato(id, true))
        return false;
    if (!motivo.empty()) {
        SaltatoRis(id, motivo);
        return false;
    }
    if (!stato.empty())
        StatoRis(stato);
    return true;
}

void ChiudiParagrafoRis(int id) { StampaImmaginiParagrafo(id); }

namespace {

// The pushover chapters' ids on a non-linear static analysis.
bool IdNonLineareRis(int id)
{
    return id == 82 || id == 85 || id == 88 || id == 91 || id == 94 || id == 97 || id == 46 || id == 47;
}

// The pushover chapters, each when ticked.
void ScriviRisultatiNonLineariRis(const TInputMovra& m)
{
    const fs::path nome = NomeFileTmpRel + calcrun::SuffissoCalcolo;
    const vantor::TNormativa norma = CodiceNormaRis(m);
    auto saltato = [](int id, const std::string& motivo) {
        if (!motivo.empty())
            SaltatoRis(id, motivo);
    };
    if (ApriParagrafoRis(82, "", "Risultati del calcolo non lineare...")) {
        StampaTitoloCalcoloNonLineare();
        ChiudiParagrafoRis(82);
    }
    if (ApriParagrafoRis(85, "", "Calcolo della curva di capacità della struttura...")) {
        saltato(85, StampaCurvaCapacita(nome, true));
        ChiudiParagrafoRis(85);
    }
    if (ApriParagrafoRis(88, "", "Sistema bi-lineare equivalente...")) {
        saltato(88, StampaSistemaBilineareEquivalente(nome, true));
        ChiudiParagrafoRis(88);
    }
    if (ApriParagrafoRis(91, "", "Verifiche...")) {
        StampaTitoloVerificheNonLineare();
        ChiudiParagrafoRis(91);
    }
    const std::array<std::pair<int, int>, 4> verifiche = {{{94, 0}, {97, 8}, {46, 1}, {47, 9}}};
    for (const auto& [id, codice] : verifiche)
        if (ApriParagrafoRis(id, "", std::string("Verifiche calc. glob. della strutt. agli ") +
                                         (codice == 0 ? "SLU" : NomeStatoLimiteRis(codice)) + "...")) {
            saltato(id, StampaVerificheGlobaliPushover(codice, nome, norma, true));
            ChiudiParagrafoRis(id);
        }
}

// The ids of the meaning they have only on a linear design (an assessment
// and a pushover write other chapters behind them).
bool IdSoloProgettoRis(int id) { return id != 36 && id != 150 && id != 1778; }

} // namespace

// ---------------------------------------------------------------------------
// Public

std::string DescrizioneStatoLimiteAzione(int tipoAzione)
{
    if ((tipoAzione >= 0 && tipoAzione <= 3) || tipoAzione == 9 || tipoAzione == 14)
        return "SLU";
    if (tipoAzione >= 4 && tipoAzione <= 13)
        return "SLV";
    return {};
}

std::string FormattaEsponenzialeBreve(double valore)
{
    if (!std::isfinite(valore))
        return "-";
    char b[64];
    std::snprintf(b, sizeof b, "%.0E", valore);
    std::string t = b;
    const auto e = t.find('E');
    if (e == std::string::npos || e + 2 > t.size())
        return t;
    std::string mantissa = t.substr(0, e + 2); // up to the exponent's sign
    std::string cifre = t.substr(e + 2);
    const auto primo = cifre.find_first_not_of('0');
    cifre = primo == std::string::npos ? "0" : cifre.substr(primo);
    return mantissa + cifre;
}

void AzzeraCacheRisultati()
{
    AzzeraInviluppiAsteRis();
    AzzeraDiagrammiPGA();
}

void EstremiComponentePiastra(int j, const std::vector<corlin::TInviluppoPiastra>& inv, int componente,
                              double& minimo, double& massimo)
{
    minimo = massimo = 0;
    const auto& gr = SefRis().Piastre.at(static_cast<std::size_t>(j));
    // Envelopes shorter than the group's elements come from a result file
    // that does not match the model: say so rather than stop on an index.
    if (inv.size() <= static_cast<std::size_t>(std::max(0, gr.NumElementi)))
        throw v::EFileDanneggiato("inviluppi della piastra " + std::to_string(j) +
                                  " incompleti nei risultati del calcolo: ripetere il calcolo");
    const auto c = static_cast<std::size_t>(componente);
    bool primo = true;
    for (int e = 1; e <= gr.NumElementi; ++e) {
        const auto& x = inv.at(static_cast<std::size_t>(e));
        const int nv = gr.Elementi.at(static_cast<std::size_t>(e)).NumVertici();
        // A triangle gives its three vertices only.
        for (int k = 0; k < nv; ++k) {
            const double a = x.Min[static_cast<std::size_t>(k)][c], b = x.Max[static_cast<std::size_t>(k)][c];
            minimo = primo ? a : std::min(minimo, a);
            massimo = primo ? b : std::max(massimo, b);
            primo = false;
        }
    }
}

void StampaLegendaInviluppiPareti(bool conTabelle) { StampaLegendaInviluppi2DRis(true, conTabelle); }
void StampaLegendaInviluppiPiastre(bool conTabelle) { StampaLegendaInviluppi2DRis(false, conTabelle); }
void StampaInviluppiParetiSLUSLV(const TInputMovra& m, bool conTabelle) { StampaInviluppi2DRis(m, true, 0, conTabelle); }
void StampaInviluppiPiastreSLUSLV(const TInputMovra& m, bool conTabelle) { StampaInviluppi2DRis(m, false, 0, conTabelle); }
void StampaInviluppiParetiSLCSLDSLO(int codice, const TInputMovra& m, bool conTabelle)
{
    StampaInviluppi2DRis(m, true, codice, conTabelle);
}
void StampaInviluppiPiastreSLCSLDSLO(int codice, const TInputMovra& m, bool conTabelle)
{
    StampaInviluppi2DRis(m, false, codice, conTabelle);
}
void StampaInviluppiParetiSLE(const TInputMovra& m, bool conTabelle) { StampaInviluppi2DRis(m, true, 2, conTabelle); }
void StampaInviluppiPiastreSLE(const TInputMovra& m, bool conTabelle) { StampaInviluppi2DRis(m, false, 2, conTabelle); }

const std::vector<int>& ParagrafiRisultati()
{
    static const std::vector<int> ids = [] {
        std::vector<int> v = {36, 37};
        for (const auto& c : CondizioniRis(nullptr, true))
            for (int id : {c.idTitolo, c.idCin, c.idSoll, c.idReaz, c.idPareti, c.idPiastre})
                v.push_back(id);
        for (int id : {1777, 78, 79, 80, 310, 302, 311, 81, 82, 85, 88, 91, 94, 97, 100, 101, 312, 303, 313, 102, 192, 193, 314,
                       315, 316, 194, 195, 350, 196, 317, 318, 319, 197, 850, 851, 852, 853, 854, 855, 856, 2001, 535, 142, 2005,
                       2006, 268, 267, 265, 263, 294, 458, 1063, 2007, 1064, 1073, 1074, 1075, 1076, 1077, 1078, 2008, 150, 1778})
            v.push_back(id);
        return v;
    }();
    return ids;
}

bool ParagrafoRisultatiConScrittore(int id, const nubrel::TInputMovra* m)
{
    static const std::set<int> tutti(ParagrafiRisultati().begin(), ParagrafiRisultati().end());
    if (!tutti.count(id))
        return false;
    if (m && m->DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 2 && IdNonLineareRis(id))
        return true;
    if (m && ValutazioneLineareRis(*m))
        return id == 36 || IdValutazioneRis(id);
    if (id == 350 || id == 1777 || id == 268 || id == 1063 || id == 1064)
        return false;
    if (m && IdSoloProgettoRis(id) && !ProgettoLineareRis(*m))
        return false;
    return true;
}

bool ScriviCapitoliRisultatiCalcolo(const TInputMovra& m)
{
    const std::string motivo = MotivoRisultati();
    if (!motivo.empty()) {
        // Without readable results the part is listed once among the
        // skipped paragraphs, under its first ticked paragraph.
        int primo = 0;
        for (int id : ParagrafiRisultati()) {
            if (id == 142 || id == 2005 || id == 2006 || id == 268 || id == 458 || id == 1063 || id == 2007 ||
                id == 1064 || id == 2008 || id == 150 || id == 1778)
                continue;
            if (!ParagrafoRisultatiConScrittore(id, &m))
                continue;
            if (ParagrafoSelezionato(id, true) && primo == 0)
                primo = id;
        }
        if (primo != 0)
            SaltatoRis(primo, motivo);
        return false;
    }
    if (ApriParagrafoRis(36, motivo, "Risultati di Calcolo...")) {
        StampaCapitoloRisultatiCalcolo(StampaTabulati, m);
        ChiudiParagrafoRis(36);
    }
    if (m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 2) {
        ScriviRisultatiNonLineariRis(m);
        return false;
    }
    if (ValutazioneLineareRis(m)) {
        // The classification of the members, then the SLV block of the
        // assessment: its heading and its results by combination; its checks
        // follow the soil pressures.
        if (ApriParagrafoRis(1777, motivo, "")) {
            StampaClassificazioneElementiEsistenti(m, StampaTabulati);
            ChiudiParagrafoRis(1777);
        }
        return true;
    }
    if (!ProgettoLineareRis(m))
        return false;
    const bool T = StampaTabulati;
    if (ApriParagrafoRis(37, motivo, "Risultati Condizioni...")) {
        StampaLegendaRisultatiCondizioni(T);
        ChiudiParagrafoRis(37);
    }
    // Per load condition: title, displacements, member stresses, reactions,
    // walls, plates.
    for (const auto& c : CondizioniRis(&m, false)) {
        if (RelazioneInterrotta())
            return false;
        const int ids[6] = {c.idTitolo, c.idCin, c.idSoll, c.idReaz, c.idPareti, c.idPiastre};
        int p = 0;
        std::string motivoC = motivo;
        if (motivoC.empty()) {
            p = PosizioneRis(m, c);
            if (p == 0)
                motivoC = "la condizione \"" + c.nome + "\" non è nel calcolo eseguito: ripetere il calcolo della struttura";
        }
        static const char* suffissi[6] = {"...", " - Cinematismi nodali...", " - Sollecitazioni...",
                                           " - Reazioni Vincolari...", " - Pareti...", " - Piastre..."};
        for (int k = 0; k < 6; ++k) {
            if (!ApriParagrafoRis(ids[k], motivoC, c.nome + suffissi[k]))
                continue;
            switch (k) {
            case 0: c.sisma != 0 ? StampaTitoloCondizioneSisma(c.sisma) : StampaTitoloCondizioneStatica(m, c); break;
            case 1: StampaCinematismiNodaliCondizione(m, c, p, T); break;
            case 2: StampaSollecitazioniAsteCondizione(m, c, p, T); break;
            case 3: StampaReazioniVincolariCondizione(m, c, p, T); break;
            case 4: StampaSollecitazioniParetiCondizione(m, c, p, T); break;
            default: StampaSollecitazioniPiastreCondizione(m, c, p, T); break;
            }
            ChiudiParagrafoRis(ids[k]);
        }
    }
    const bool NTC = CodiceNormaRis(m) == vantor::TNormativa::DM2008 || CodiceNormaRis(m) == vantor::TNormativa::DM2018;
    auto motivoTipo = [&](int tipo) { return !motivo.empty() ? motivo : TipoCalcolatoRis(tipo) ? std::string() : MotivoTipoRis(tipo); };
    auto motivoSLE = [&] {
        if (!motivo.empty())
            return motivo;
        for (int t : {2, 3, 4})
            if (!TipoCalcolatoRis(t))
                return MotivoTipoRis(t);
        return std::string();
    };
    // Envelopes.
    if (ApriParagrafoRis(78, motivo, "Inviluppi...")) {
        StampaIntroduzioneInviluppi();
        ChiudiParagrafoRis(78);
    }
    if (ApriParagrafoRis(79, motivo, "Cinematismi nodali...")) {
        StampaLegendaInviluppiCinematismi(T);
        ChiudiParagrafoRis(79);
    }
    if (ApriParagrafoRis(80, motivoTipo(0), NTC ? "Cinematismi nodali - SLV..." : "Cinematismi nodali - SLU...")) {
        StampaInviluppiCinematismiSLUSLV(m, T);
        ChiudiParagrafoRis(80);
    }
    const std::pair<int, int> slcSldSlo[3] = {{310, 8}, {302, 1}, {311, 9}};
    for (const auto& [id, tipo] : slcSldSlo)
        if (ApriParagrafoRis(id, motivoTipo(tipo), std::string("Cinematismi nodali - ") + NomeStatoLimiteRis(tipo) + "...")) {
            StampaInviluppiCinematismiSLCSLDSLO(tipo, m, T);
            ChiudiParagrafoRis(id);
        }
    if (ApriParagrafoRis(81, motivoSLE(), "Cinematismi nodali - SLE...")) {
        StampaInviluppiCinematismiSLE(m, T);
        ChiudiParagrafoRis(81);
    }
    static const std::array<std::pair<int, const char*>, 6> membri = {{{82, "Sforzo Normale..."},
                                                                        {85, "Momento Torcente..."},
                                                                        {88, "Momento Flettente X-Z..."},
                                                                        {91, "Taglio X-Z..."},
                                                                        {94, "Momento Flettente X-Y..."},
                                                                        {97, "Taglio X-Y..."}}};
    for (int k = 0; k < 6; ++k)
        if (ApriParagrafoRis(membri[static_cast<std::size_t>(k)].first, motivoTipo(0),
                             membri[static_cast<std::size_t>(k)].second)) {
            StampaInviluppoSollecitazioneRis(m, k, T);
            ChiudiParagrafoRis(membri[static_cast<std::size_t>(k)].first);
        }
    if (ApriParagrafoRis(100, motivo, "Reazioni Vincolari...")) {
        StampaLegendaReazioniVincolari(T);
        ChiudiParagrafoRis(100);
    }
    if (ApriParagrafoRis(101, motivoTipo(0), NTC ? "Reazioni Vincolari - SLV..." : "Reazioni Vincolari - SLU...")) {
        StampaInviluppoReazioniRis(m, 0, T);
        ChiudiParagrafoRis(101);
    }
    const std::pair<int, int> reazSlcSldSlo[3] = {{312, 8}, {303, 1}, {313, 9}};
    for (const auto& [id, tipo] : reazSlcSldSlo)
        if (ApriParagrafoRis(id, motivoTipo(tipo), std::string("Reazioni Vincolari - ") + NomeStatoLimiteRis(tipo) + "...")) {
            StampaInviluppoReazioniRis(m, tipo, T);
            ChiudiParagrafoRis(id);
        }
    if (ApriParagrafoRis(102, motivoSLE(), "Reazioni Vincolari - SLE...")) {
        StampaInviluppoReazioniSLERis(m, T);
        ChiudiParagrafoRis(102);
    }
    for (bool pareti : {true, false}) {
        const int leg = pareti ? 192 : 195, slu = pareti ? 193 : 196, sle = pareti ? 194 : 197;
        const int altri[3] = {pareti ? 314 : 317, pareti ? 315 : 318, pareti ? 316 : 319};
        const std::string nome = pareti ? "Inviluppi Pareti" : "Inviluppi Piastre";
        if (ApriParagrafoRis(leg, motivo, nome + "...")) {
            pareti ? StampaLegendaInviluppiPareti(T) : StampaLegendaInviluppiPiastre(T);
            ChiudiParagrafoRis(leg);
        }
        if (ApriParagrafoRis(slu, motivoTipo(0), nome + (NTC ? " - SLV..." : " - SLU..."))) {
            pareti ? StampaInviluppiParetiSLUSLV(m, T) : StampaInviluppiPiastreSLUSLV(m, T);
            ChiudiParagrafoRis(slu);
        }
        const int tipi[3] = {8, 1, 9};
        for (int q = 0; q < 3; ++q)
            if (ApriParagrafoRis(altri[q], motivoTipo(tipi[q]), nome + " - " + NomeStatoLimiteRis(tipi[q]) + "...")) {
                pareti ? StampaInviluppiParetiSLCSLDSLO(tipi[q], m, T) : StampaInviluppiPiastreSLCSLDSLO(tipi[q], m, T);
                ChiudiParagrafoRis(altri[q]);
            }
        if (ApriParagrafoRis(sle, motivoSLE(), nome + " - SLE...")) {
            pareti ? StampaInviluppiParetiSLE(m, T) : StampaInviluppiPiastreSLE(m, T);
            ChiudiParagrafoRis(sle);
        }
    }
    // Combination tables.
    if (ApriParagrafoRis(850, motivo, "Combinazioni...")) {
        StampaLegendaCombinazioni();
        ChiudiParagrafoRis(850);
    }
    static const std::array<std::pair<int, const char*>, 6> comb = {{{851, "Combinazioni Sforzo Normale..."},
                                                                      {852, "Combinazioni Momento Torcente..."},
                                                                      {853, "Combinazioni Momento Flettente X-Z..."},
                                                                      {854, "Taglio X-Z..."},
                                                                      {855, "Momento Flettente X-Y..."},
                                                                      {856, "Taglio X-Y..."}}};
    const auto insiemi = motivo.empty() ? InsiemiCombinazioniAttiviRis(m) : std::vector<TInsiemeCombRis>{};
    for (int k = 0; k < 6; ++k) {
        const int id = comb[static_cast<std::size_t>(k)].first;
        if (!ApriParagrafoRis(id, motivo, comb[static_cast<std::size_t>(k)].second))
            continue;
        for (const auto& ins : insiemi) {
            if (RelazioneInterrotta())
                return false;
            StampaCombinazioniSollecitazione(m, ins, k, T);
        }
        ChiudiParagrafoRis(id);
    }
    if (ApriParagrafoRis(2001, motivo, "Reazioni Vincolari")) {
        for (const auto& ins : insiemi) {
            if (RelazioneInterrotta())
                return false;
            StampaReazioniVincolariCombinazioni(m, ins, T);
        }
        ChiudiParagrafoRis(2001);
    }
    // The members' buckling results, before the soil pressures.
    if (ApriParagrafoRis(535, "", "Risultati Buckling...")) {
        StampaRisultatiBuckling();
        ChiudiParagrafoRis(535);
    }
    return false;
}

void ScriviVerificheSpostamentiProgetto(const TInputMovra& m)
{
    if (!ProgettoLineareRis(m))
        return;
    const std::string motivo = MotivoRisultati();
    if (!motivo.empty()) {
        int primo = 0;
        for (int id : {142, 2005, 2006, 458, 2007, 2008})
            if (ParagrafoSelezionato(id, true) && primo == 0)
                primo = id;
        if (primo != 0)
            SaltatoRis(primo, motivo);
        return;
    }
    auto motivoTipo = [&](int tipo) { return TipoCalcolatoRis(tipo) ? std::string() : MotivoTipoRis(tipo); };
    if (ParagrafoSelezionato(142, true)) {
        StatoRis("Verifica SLD....");
        StampaTitoloVerificaSLD();
        if (ApriParagrafoRis(2005, motivoTipo(1), ""))
            StampaInviluppiCinematismiVerificaSLD(StampaTabulati);
        if (ApriParagrafoRis(2006, "", ""))
            StampaVerificaSpostamentiSLD(m, StampaTabulati);
        ChiudiParagrafoRis(142);
    }
    if (ParagrafoSelezionato(458, true)) {
        StatoRis("Verifica SLO....");
        StampaTitoloVerificaSLO();
        if (ApriParagrafoRis(2007, motivoTipo(9), ""))
            StampaInviluppiCinematismiVerificaSLO(StampaTabulati);
        if (ApriParagrafoRis(2008, "", ""))
            StampaVerificaSpostamentiSLO(m, StampaTabulati);
        ChiudiParagrafoRis(458);
    }
}

void StampaTitoloAllegati()
{
    StampaIntestazione(1, " ALLEGATI.");
    RigaVuota();
}

// ---------------------------------------------------------------------------
// Annex of the base seismic hazard

namespace {

// The values of one grid node for a return period (interpolated on the
// logarithms between the grid's periods, as the site's own values).
nubrel::TParametriPericolosita ValoriNodoRis(const nubrel::TNodoGriglia& n, double TR)
{
    const auto& P = nubrel::PeriodiRitornoGriglia;
    const double tr = std::clamp(TR, P.front(), P.back());
    std::size_t k = 0;
    while (k + 2 < P.size() && tr > P[k + 1])
        ++k;
    const auto& a = n.Valori[k];
    const auto& b = n.Valori[k + 1];
    return {nubrel::InterpolaTR(a.ag, b.ag, P[k], P[k + 1], tr), nubrel::InterpolaTR(a.F0, b.F0, P[k], P[k + 1], tr),
            nubrel::InterpolaTR(a.TcStar, b.TcStar, P[k], P[k + 1], tr)};
}

void StampaFormulaInterpolazioneRis()
{
    const int base = v::StampaCharSize;
    v::StampaGen3("p = ");
    v::StampaCharSize = 14;
    v::StampaGen3(v::Rtf_Fs + "S" + v::Rtf_Ft);
    v::StampaCharSize = 10;
    v::StampaGen3("(" + v::Rtf_P1 + "i=1..4" + v::Rtf_P0 + ")");
    v::StampaCharSize = 14;
    v::StampaGen3("[");
    v::StampaCharSize = 10;
    v::StampaGen3("p" + v::Rtf_P1 + "i" + v::Rtf_P0 + " / d" + v::Rtf_P1 + "i" + v::Rtf_P0);
    v::StampaCharSize = 14;
    v::StampaGen3("]");
    v::StampaCharSize = 10;
    v::StampaGen3(" / ");
    v::StampaCharSize = 14;
    v::StampaGen3(v::Rtf_Fs + "S" + v::Rtf_Ft);
    v::StampaCharSize = 10;
    v::StampaGen3("(" + v::Rtf_P1 + "i=1..4" + v::Rtf_P0 + ")");
    v::StampaCharSize = 14;
    v::StampaGen3("[");
    v::StampaCharSize = 10;
    v::StampaGen3("1 / d" + v::Rtf_P1 + "i" + v::Rtf_P0);
    v::StampaCharSize = 14;
    v::StampaGenCr3("]");
    v::StampaCharSize = 10;
    (void)base;
}

} // namespace

void StampaAllegatoPericolositaSismica(const TInputMovra& m)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const auto& sito = d.Sito;
    vantor::IncrementaParagrafo(2);
    const std::string idx = vantor::GeneraIndiceParagrafo();
    ++ContatoreAllegati;
    StampaTitoloParagrafo(idx + " ALLEGATO " + LetteraNumerazione(ContatoreAllegati, false) +
                          " - (Pericolosità sismica di base)");
    v::StampaBold = false;
    const nubrel::TGrigliaPericolosita* griglia = nullptr;
    if (sito.NumPuntiGriglia > 0) {
        try {
            griglia = &nubrel::TGrigliaPericolosita::Default();
        } catch (const v::EMovra& e) {
            // Without the reference grid the annex keeps its text and spectra.
            SaltatoRis(1778, "tabella dei punti del reticolo non scritta: " + e.Messaggio());
        }
    }
    if (griglia) {
        const auto vicini = griglia->NodiVicini(sito.Latitudine, sito.Longitudine);
        StampaRigaFormattata(Format("Coordinate (Datum ED50) del sito\t: Latitudine = %2.4f° - Longitudine = %2.4f°",
                                    {sito.Latitudine, sito.Longitudine}),
                             false, 3);
        RigaVuota();
        ImpostaCarattereTabelle();
        const fs::path mappa = NomeFileTmpRel + ".immTerravek.bmp";
        std::error_code ec;
        if (fs::is_regular_file(mappa, ec)) {
            try {
                RidimensionaImmagineFile(true, mappa, CaricaBmp(mappa));
                StampaImmagineFile(mappa, 2, 50);
            } catch (const v::EMovra&) {
                v::dialoghi().Messaggio("Il file immagine di Terravek non è valido o è danneggiato, rientrare in "
                                        "Terravek e confermare per rigenerarlo.",
                                        v::TTipoMessaggio::Errore);
            }
            RigaVuota();
        }
        TTabellaRigaRel tb(ColonneRel(std::vector<int>(15, 1000)), StileRis);
        tb.Apri();
        tb.Svuota();
        tb[0] = "Identificativi e coordinate (Datum ED50) dei punti che includono il sito";
        tb.Unione(0) = tb.Unione(1) = true;
        const char* sl[4] = {"SLV", "SLC", "SLD", "SLO"};
        for (std::size_t k = 0; k < 4; ++k) {
            tb[3 + 3 * k] = sl[k];
            tb.Unione(3 + 3 * k) = tb.Unione(4 + 3 * k) = true;
        }
        tb.Scrivi(true, true);
        tb.Svuota();
        tb.Celle({"Punto", "Lat.    [°]", "Long. [°]"});
        for (std::size_t k = 0; k < 4; ++k) {
            tb[3 + 3 * k] = "Acc. sismica";
            tb[4 + 3 * k] = "Coeff. Fo";
            tb[5 + 3 * k] = "Periodo Tc*";
        }
        tb.Scrivi(true);
        // Limit state of each column pair: the return-period routine numbers
        // them 1 SLO, 2 SLD, 3 SLV, 4 SLC.
        const int statiTR[4] = {3, 4, 2, 1};
        const int nPunti = std::min(sito.NumPuntiGriglia, 4);
        for (int p = 0; p < nPunti; ++p) {
            const auto& nodo = griglia->Nodi().at(static_cast<std::size_t>(vicini[static_cast<std::size_t>(p)]));
            tb.Svuota();
            tb[0] = Format("%d", {nodo.Id});
            tb[1] = Format("%1.4f", {nodo.Lat});
            tb[2] = Format("%1.4f", {nodo.Lon});
            for (std::size_t k = 0; k < 4; ++k) {
                const auto x = ValoriNodoRis(nodo, nubrel::TempoRitorno(sito.VitaNominale, sito.ClasseUso, statiTR[k]));
                tb[3 + 3 * k] = Format("%1.3f", {x.ag});
                tb[4 + 3 * k] = Format("%1.3f", {x.F0});
                tb[5 + 3 * k] = Format("%1.3f", {x.TcStar});
            }
            tb.Scrivi(false);
        }
        tb.Chiudi();
    }
    RigaVuota();
    StampaTestoFormattato("I valori dei parametri p (ag, Fo, Tc*) di interesse per la definizione dell’azione sismica di "
                          "progetto sono stati calcolati come media pesata dei valori assunti da tali parametri nei "
                          "quattro vertici della maglia elementare del ",
                          false, 3);
    StampaTestoFormattato("reticolo di riferimento", false, 3, true);
    StampaTestoFormattato(" contenente ", false, 3);
    StampaRigaFormattata("il punto in esame, utilizzando come pesi gli inversi delle distanze tra il punto in questione ed "
                         "i quattro vertici, attraverso la seguente espressione:",
                         false, 3);
    RigaVuota();
    StampaFormulaInterpolazioneRis();
    RigaVuota();
    StampaRigaFormattata("nella quale:", false, 3);
    StampaRigaFormattata("p :\tvalore del parametro di interesse nel punto in esame;", false, 3);
    StampaRigaRtfTabulata(PediceRis("p", "i", std::string(" :") + "\t" +
                                                  "valore del parametro di interesse nell’i-esimo punto della maglia "
                                                  "elementare contenente il punto in esame;"));
    StampaRigaRtfTabulata(PediceRis("d", "i", std::string(" :") + "\t" +
                                                  "è la distanza del punto in esame dall’i-esimo punto della maglia "
                                                  "suddetta."));
    RigaVuota(2);
    // Response-spectrum parameters.
    const bool verticale = sito.ComponenteVerticale != 0;
    std::array<nubrel::TSpettroSito, 4> spettri{};
    nubrel::TSpettroDM dm;
    m.DatiGenModello.getValoriSpettro(false, true, nubrel::grav, spettri, dm);
    const int nc = verticale ? 9 : 5;
    std::vector<int> w(static_cast<std::size_t>(nc), 1000);
    w[0] = 4000;
    TTabellaRigaRel tb(ColonneRel(w), StileRis);
    tb.Apri();
    tb.Svuota();
    tb[1] = "Parametri dello spettro di risposta orizzontale";
    tb.Unione(1) = tb.Unione(2) = tb.Unione(3) = true;
    if (verticale) {
        tb[5] = "Parametri dello spettro di risposta verticale";
        tb.Unione(5) = tb.Unione(6) = tb.Unione(7) = true;
    }
    tb.Scrivi(true, true);
    tb.Svuota();
    const char* sl[4] = {"SLV", "SLC", "SLD", "SLO"};
    for (std::size_t k = 0; k < 4; ++k) {
        tb[1 + k] = sl[k];
        tb[5 + k] = sl[k];
    }
    tb.Scrivi(true);
    for (int codice = 1; codice <= 4; ++codice) {
        tb.Svuota();
        DescrizioneParametroSpettro(codice, tb[0]);
        for (int s = 1; s <= 4; ++s) {
            ValoreParametroSpettro(codice, s, true, spettri[0], spettri[1], spettri[2], spettri[3], m,
                                   tb[static_cast<std::size_t>(s)]);
            if (verticale)
                ValoreParametroSpettro(codice, s, false, spettri[0], spettri[1], spettri[2], spettri[3], m,
                                       tb[static_cast<std::size_t>(4 + s)]);
        }
        tb.Scrivi(false, false, true);
    }
    tb.Chiudi();
    RigaVuota();
    if (sito.ZonaSismica != 0) {
        StampaGraficoSpettri(m, 1);
        if (d.Codici.TipoAnalisi != 2) {
            RigaVuota();
            StampaGraficoSpettri(m, 2);
            if (verticale) {
                RigaVuota();
                StampaGraficoSpettri(m, 3);
            }
        }
    }
    RigaVuota(2);
}

void RigheStazioniSollecitazioniRis(TTabellaRigaRel& tb, const corlin::TSefInput& s, const corlin::TSefAsta& e,
                                    const corlin::TSollConciAsta& conci)
{
    const int sud = e.Suddivisioni;
    const auto& i = s.Nodi.at(static_cast<std::size_t>(e.NodoI));
    const auto& j = s.Nodi.at(static_cast<std::size_t>(e.NodoJ));
    float L = 0;
    v::Matematica3d::Distanza3D(i.X, i.Y, i.Z, j.X, j.Y, j.Z, L);
    const float passo = sud > 0 ? L / static_cast<float>(sud) : 0.0f;
    for (int k : std::set<int>{1, sud / 2 + 1, sud + 1}) {
        const auto& x = conci.at(static_cast<std::size_t>(k - 1));
        tb[3] = Format("%1.0f", {static_cast<double>(static_cast<float>(k - 1) * passo)});
        tb[4] = NumeroRis("%1.2f", x[3]);
        tb[5] = NumeroRis("%1.2f", x[4] / 100.0);
        tb[6] = NumeroRis("%1.2f", x[5] / 100.0);
        tb[7] = NumeroRis("%1.2f", x[6]);
        tb[8] = NumeroRis("%1.2f", x[7] / 100.0);
        tb[9] = NumeroRis("%1.2f", x[8]);
        tb.Scrivi(false);
        tb[0].clear();
        tb[1].clear();
        tb[2].clear();
    }
}

} // namespace report
