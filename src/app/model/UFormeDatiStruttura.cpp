#include "app/model/UFormeDatiStruttura.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/model/UInputModello.h"
#include "checks/walls/UPareteCassero.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/CatalogoProfili.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Strati.h"

namespace movra {

using vantor::EMovra;

namespace {

const std::vector<TVoceFormaDati> kVoci = {
    {"actIntestazione", TFormaDatiStruttura::Intestazione, nullptr},
    {"actDatiGenerali", TFormaDatiStruttura::DatiGenerali, "Dati generali"},
    {"actCombinazioni", TFormaDatiStruttura::Combinazioni, nullptr},
    {"actTipiMateriali", TFormaDatiStruttura::TipiMateriali, "Materiali"},
    {"ActTipologieConsolidamento", TFormaDatiStruttura::TipiConsolidamento, nullptr},
    {"actTipiSolai", TFormaDatiStruttura::TipiSolai, "Solai"},
    {"ActTipiTamponamenti", TFormaDatiStruttura::TipiTamponamenti, nullptr},
    {"ActTipologiePiastre", TFormaDatiStruttura::TipiPiastre, nullptr},
    {"actAltImp", TFormaDatiStruttura::AltezzePiani, "Piani"},
    {"actCarichiTipo", TFormaDatiStruttura::DatiTipoPiani, nullptr},
    {"ActTipologiePREM", TFormaDatiStruttura::TipiPREM, nullptr},
    {"ActTipologieSER", TFormaDatiStruttura::TipiSER, nullptr},
    {"ActTipologieREP_BEAM", TFormaDatiStruttura::TipiREP_BEAM, nullptr},
    {"actEditorProf", TFormaDatiStruttura::Profilati, nullptr},
    {"actEditorTipSolai", TFormaDatiStruttura::TipiSolai, "Solai"},
    {"ActEditorTipTamp", TFormaDatiStruttura::TipiTamponamenti, nullptr},
    {"ActEditorStrati", TFormaDatiStruttura::Stratigrafie, nullptr},
};

// Check kinds of the combination table and the names the forms give them.
std::string NomeFamiglia(int tipo)
{
    switch (tipo) {
    case 0: return "Stato limite ultimo (SLU e SLV)";
    case 1: return "Stato limite di danno (SLD)";
    case 2: return "Rara (caratteristica)";
    case 3: return "Frequente";
    case 4: return "Quasi permanente";
    case 5: return "Tensioni ammissibili";
    case 8: return "Stato limite di collasso (SLC)";
    case 9: return "Stato limite di operatività (SLO)";
    default: return "Tipo di verifica " + std::to_string(tipo);
    }
}

std::size_t CaratteriForma(const std::string& s)
{
    // UTF-8 code points: the names are stored one byte per character.
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TColonnaDati Testo(std::string titolo, std::size_t max)
{
    return {std::move(titolo), TTipoCella::Testo, 0, 0, max};
}
TColonnaDati Reale(std::string titolo, double lo, double hi)
{
    return {std::move(titolo), TTipoCella::Reale, lo, hi, 0};
}
TColonnaDati Intero(std::string titolo, double lo, double hi)
{
    return {std::move(titolo), TTipoCella::Intero, lo, hi, 0};
}

// The checked value of one cell, with the row and column in the message.
struct TLettore {
    const TTabellaDati& t;
    std::size_t riga = 0;

    std::string Luogo(std::size_t c) const
    {
        const std::string r = riga < t.TitoliRighe.size() ? t.TitoliRighe[riga] : "riga " + std::to_string(riga + 1);
        return "\"" + t.Colonne[c].Titolo + "\" di " + r;
    }
    const std::string& Cella(std::size_t c) const
    {
        if (riga >= t.Celle.size() || c >= t.Celle[riga].size())
            throw EMovra("Tabella incompleta: manca " + Luogo(c));
        return t.Celle[riga][c];
    }
    std::string Testo(std::size_t c) const
    {
        std::string s = vantor::Rifila(Cella(c));
        const TColonnaDati& col = t.Colonne[c];
        if (col.MaxCaratteri > 0 && CaratteriForma(s) > col.MaxCaratteri)
            throw EMovra("Il testo " + Luogo(c) + " è troppo lungo: al massimo " + std::to_string(col.MaxCaratteri) +
                         " caratteri");
        return s;
    }
    double Numero(std::size_t c) const
    {
        const TColonnaDati& col = t.Colonne[c];
        const double v = col.Tipo == TTipoCella::Intero ? LeggiIntero(Cella(c), Luogo(c)) : LeggiNumero(Cella(c), Luogo(c));
        if (v < col.Min || v > col.Max)
            throw EMovra("Il valore " + Luogo(c) + " deve essere compreso tra " + TestoNumero(col.Min, false) + " e " +
                         TestoNumero(col.Max, false) + ": \"" + vantor::Rifila(Cella(c)) + "\"");
        return v;
    }
    float Singolo(std::size_t c) const { return static_cast<float>(Numero(c)); }
    template <class I>
    I Int(std::size_t c) const
    {
        return static_cast<I>(Numero(c));
    }
};

void ControllaForma(const TTabellaDati& t)
{
    if (t.SolaLettura)
        throw EMovra("La tabella \"" + t.Titolo + "\" è in sola lettura");
    if (t.TitoliRighe.size() < t.Celle.size() && t.MaxRighe == 0)
        throw EMovra("Tabella \"" + t.Titolo + "\": righe aggiunte a una tabella a righe fisse");
    if (t.MaxRighe > 0 && t.Celle.size() > t.MaxRighe)
        throw EMovra("Tabella \"" + t.Titolo + "\": al massimo " + std::to_string(t.MaxRighe) + " righe");
    for (std::size_t r = 0; r < t.Celle.size(); ++r)
        if (t.Celle[r].size() != t.Colonne.size())
            throw EMovra("Tabella \"" + t.Titolo + "\": la riga " + std::to_string(r + 1) + " non ha " +
                         std::to_string(t.Colonne.size()) + " colonne");
}

bool Bloccata(const TTabellaDati& t, std::size_t r)
{
    return r < t.RigheBloccate.size() && t.RigheBloccate[r];
}

void RigheTipi(TTabellaDati& t, std::size_t n, const char* prefisso)
{
    for (std::size_t i = 0; i < n; ++i)
        t.TitoliRighe.push_back(std::string(prefisso) + " " + std::to_string(i + 1));
}

// Rows of a type table: those read from the model first (never removed,
// the elements number their type by position), then the added ones.
void ControllaRigheTipi(const TTabellaDati& t, std::size_t esistenti)
{
    if (t.Celle.size() < esistenti)
        throw EMovra("Tabella \"" + t.Titolo +
                     "\": un tipo già definito non si può eliminare (gli elementi vi fanno riferimento per numero)");
}

// ------------------------------------------------------------------ forms

TTabellaDati Intestazione(const nubrel::TInputMovra& m)
{
    const auto& i = m.DatiGenModello.StrutturaDatiGenerali.Intestazione;
    TTabellaDati t;
    t.Titolo = "Intestazione";
    t.Nota = "Dati del progetto riportati nella relazione di calcolo.";
    t.Colonne = {Testo("Valore", 200)};
    const std::pair<const char*, const std::string*> campi[] = {
        {"Data", &i.Data},
        {"Comune", &i.Comune},
        {"Provincia", &i.Provincia},
        {"Committente", &i.Committente},
        {"Progettista", &i.Progettista},
        {"Progettista delle strutture", &i.ProgettistaStrutture},
        {"Qualifica del direttore dei lavori", &i.QualificaDirettoreLavori},
        {"Direttore dei lavori", &i.DirettoreLavori},
    };
    for (const auto& [nome, v] : campi) {
        t.TitoliRighe.push_back(nome);
        t.Celle.push_back({*v});
    }
    for (int k = 1; k <= 8; ++k) {
        t.TitoliRighe.push_back("Oggetto, riga " + std::to_string(k));
        t.Celle.push_back({i.Oggetto[k]});
    }
    return t;
}

void ScriviIntestazione(nubrel::TStrutturaDatiGenerali& d, const TTabellaDati& t)
{
    if (t.Celle.size() != 16)
        throw EMovra("Tabella \"Intestazione\": righe mancanti");
    TLettore l{t};
    auto& i = d.Intestazione;
    std::string* campi[] = {&i.Data, &i.Comune, &i.Provincia, &i.Committente, &i.Progettista, &i.ProgettistaStrutture,
                            &i.QualificaDirettoreLavori, &i.DirettoreLavori};
    for (std::size_t r = 0; r < 8; ++r) {
        l.riga = r;
        *campi[r] = l.Testo(0);
    }
    for (int k = 1; k <= 8; ++k) {
        l.riga = static_cast<std::size_t>(7 + k);
        i.Oggetto[k] = l.Testo(0);
    }
}

std::vector<int> FamiglieValide(const nubrel::TInputMovra& m)
{
    std::vector<int> r;
    for (uint8_t k : m.DatiGenModello.GetTipiVerValidi())
        r.push_back(k);
    return r;
}

std::vector<std::string> NomiAzioni(const nubrel::TInputMovra& m)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    std::vector<std::string> r;
    int utente = 0;
    for (int k : m.DatiGenModello.GetAzioniValide()) {
        if (k == 9) {
            ++utente;
            const std::string n = utente <= nubrel::MaxAzioniUtente ? d.Azioni.Nomi[utente] : std::string();
            r.push_back(n.empty() ? "Azione utente " + std::to_string(utente) : n);
        } else {
            r.push_back(nubrel::getDescrTipoAzione(k));
        }
    }
    return r;
}

TTabellaDati Combinazioni(const nubrel::TInputMovra& m, int gruppo)
{
    const auto& dg = m.DatiGenModello;
    const std::vector<int> fam = FamiglieValide(m);
    TTabellaDati t;
    t.Titolo = "Combinazioni di carico";
    for (int f : fam)
        t.Gruppi.push_back(NomeFamiglia(f));
    if (fam.empty())
        return t;
    t.Gruppo = std::clamp(gruppo, 0, static_cast<int>(fam.size()) - 1);
    const int tipo = fam[static_cast<std::size_t>(t.Gruppo)];
    const std::vector<std::string> azioni = NomiAzioni(m);
    const int nAz = static_cast<int>(azioni.size());
    for (const std::string& a : azioni)
        t.Colonne.push_back(Reale(a, -100, 100));
    const int nf = dg.GetNumCombinazioniFisse(tipo);
    // The code's combinations depend on the storey (ψ of its use) and on the
    // element group: the table shows those of the structure at storey 1.
    const int piano = std::min(1, std::max(0, dg.StrutturaDatiGenerali.NumPiani));
    t.Nota = "Le combinazioni della normativa (in grigio, coefficienti della struttura al piano " + std::to_string(piano) +
             ") sono generate dal programma; quelle dell'utente si aggiungono, modificano ed eliminano qui.";
    for (int c = 1; c <= nf; ++c) {
        t.TitoliRighe.push_back("Norma " + std::to_string(c));
        std::vector<std::string> riga;
        for (int a = 1; a <= nAz; ++a)
            riga.push_back(TestoNumero(dg.GetValCombinazione(tipo, 0, piano, c, a)));
        t.Celle.push_back(std::move(riga));
        t.RigheBloccate.push_back(true);
    }
    int k = 0;
    for (const auto& u : dg.StrutturaDatiGenerali.Combinazioni) {
        if (u.Famiglia != tipo)
            continue;
        t.TitoliRighe.push_back("Utente " + std::to_string(++k));
        std::vector<std::string> riga;
        for (int a = 1; a <= nAz; ++a)
            riga.push_back(TestoNumero(a <= static_cast<int>(u.Coefficienti.size()) ? u.Coefficienti[static_cast<std::size_t>(a - 1)] : 0.0));
        t.Celle.push_back(std::move(riga));
        t.RigheBloccate.push_back(false);
    }
    t.MaxRighe = nubrel::MaxCombinazioniComb;
    t.RigheEliminabili = true;
    t.RigaNuova.assign(static_cast<std::size_t>(nAz), "0");
    return t;
}

void ScriviCombinazioni(const nubrel::TInputMovra& m, nubrel::TStrutturaDatiGenerali& d, const TTabellaDati& t)
{
    const std::vector<int> fam = FamiglieValide(m);
    if (t.Gruppo < 0 || t.Gruppo >= static_cast<int>(fam.size()))
        throw EMovra("Tipo di combinazione non valido");
    const int tipo = fam[static_cast<std::size_t>(t.Gruppo)];
    const std::size_t nAz = NomiAzioni(m).size();
    if (t.Colonne.size() != nAz)
        throw EMovra("Le azioni del modello sono cambiate: riaprire la tabella delle combinazioni");
    const std::size_t nf = static_cast<std::size_t>(m.DatiGenModello.GetNumCombinazioniFisse(tipo));
    std::size_t bloccate = 0;
    for (std::size_t r = 0; r < t.Celle.size(); ++r)
        bloccate += Bloccata(t, r) ? 1 : 0;
    if (bloccate != nf)
        throw EMovra("Le combinazioni della normativa non si possono eliminare");
    std::vector<nubrel::TCombinazioneUtente> vecchie;
    for (const auto& u : d.Combinazioni)
        if (u.Famiglia == tipo)
            vecchie.push_back(u);
    std::vector<nubrel::TCombinazioneUtente> nuove;
    TLettore l{t};
    for (std::size_t r = 0; r < t.Celle.size(); ++r) {
        if (Bloccata(t, r))
            continue;
        l.riga = r;
        // An edited combination keeps its other settings; an added one
        // takes the defaults.
        nubrel::TCombinazioneUtente u = nuove.size() < vecchie.size() ? vecchie[nuove.size()] : nubrel::TCombinazioneUtente{};
        u.Famiglia = static_cast<uint8_t>(tipo);
        u.Coefficienti.assign(nAz, 0.0f);
        for (std::size_t a = 0; a < nAz; ++a)
            u.Coefficienti[a] = l.Singolo(a);
        nuove.push_back(std::move(u));
    }
    if (nf + nuove.size() > static_cast<std::size_t>(nubrel::MaxCombinazioniComb))
        throw EMovra("Troppe combinazioni di carico per lo stesso tipo di verifica (al massimo 200)");
    std::erase_if(d.Combinazioni, [&](const nubrel::TCombinazioneUtente& u) { return u.Famiglia == tipo; });
    d.Combinazioni.insert(d.Combinazioni.end(), nuove.begin(), nuove.end());
}

TTabellaDati DatiTipoPiani(const nubrel::TInputMovra& m)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    TTabellaDati t;
    t.Titolo = "Dati tipo ai piani";
    t.Nota = "Carichi tipo dei solai di ogni piano e fattori del piano. Nome e altezza si modificano in \"Altezze piani\".";
    t.Colonne = {Reale("G1 [daN/m²]", 0, 1e5), Reale("G2 [daN/m²]", 0, 1e5), Reale("Q [daN/m²]", 0, 1e5),
                 Reale("Incremento azioni", 0.01, 100), Reale("Sovraresistenza tamponamenti", 0, 100)};
    for (int p = 1; p <= d.NumPiani; ++p) {
        const auto& q = d.Piani[p];
        t.TitoliRighe.push_back("Piano " + std::to_string(p) + (q.Nome.empty() ? "" : " - " + q.Nome));
        t.Celle.push_back({TestoNumero(q.G1), TestoNumero(q.G2), TestoNumero(q.Q), TestoNumero(q.IncrementoAzioni),
                           TestoNumero(q.SovraresistenzaTamp)});
    }
    return t;
}

void ScriviDatiTipoPiani(nubrel::TStrutturaDatiGenerali& d, const TTabellaDati& t)
{
    if (t.Celle.size() != static_cast<std::size_t>(std::max(0, d.NumPiani)))
        throw EMovra("I piani del modello sono cambiati: riaprire la tabella");
    TLettore l{t};
    for (int p = 1; p <= d.NumPiani; ++p) {
        l.riga = static_cast<std::size_t>(p - 1);
        auto& q = d.Piani[p];
        q.G1 = l.Singolo(0);
        q.G2 = l.Singolo(1);
        q.Q = l.Singolo(2);
        q.IncrementoAzioni = l.Singolo(3);
        q.SovraresistenzaTamp = l.Singolo(4);
    }
}

// The infill typologies: group 0 the typologies, group k the layers of
// typology k. A typology with layers has their total thickness and weight
// (daN/m² = Σ thickness · unit weight / 100); an anchored closure is one
// layer of its thickness and weight, held by its anchors.
TTabellaDati Tamponamenti(const nubrel::TInputMovra& m, int gruppo)
{
    const auto& v = m.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    TTabellaDati t;
    t.Titolo = "Tipologie tamponamenti";
    t.Gruppi = {"Tipologie"};
    for (std::size_t k = 0; k < v.size(); ++k)
        t.Gruppi.push_back("Strati del tipo " + std::to_string(k + 1));
    t.Gruppo = std::clamp(gruppo, 0, static_cast<int>(t.Gruppi.size()) - 1);
    if (t.Gruppo > 0) {
        const auto& x = v[static_cast<std::size_t>(t.Gruppo - 1)];
        t.Nota = "Strati del tipo " + std::to_string(t.Gruppo) + " (" + x.Nome +
                 "), dall'esterno: gli strati connessi contribuiscono come massa e come resistenza, gli altri solo "
                 "come massa. Senza strati il tipo è un solo strato connesso del suo spessore e peso.";
        t.Colonne = {Testo("Descrizione", 20), Reale("Spessore [cm]", 0.1, 200), Reale("Peso [daN/m³]", 0, 1e5),
                     Intero("Connesso (0 NO, 1 SI)", 0, 1)};
        for (const auto& s : x.Strati)
            t.Celle.push_back({s.Descrizione, TestoNumero(s.Spessore), TestoNumero(s.Peso), std::to_string(s.Connesso)});
        RigheTipi(t, x.Strati.size(), "Strato");
        t.MaxRighe = nubrel::TTipoTamponamento::MaxStrati;
        t.RigheEliminabili = true;
        t.RigaNuova = {"Nuovo strato", "1", "0", "1"};
        return t;
    }
    t.Nota = "Classe di malta 1 M2,5, 2 M5, 3 M10, 4 M15, 5 M20 (0: non data, la più debole); fm resistenza media "
             "della malta, almeno quella della classe (0: quella della classe); fbk resistenza caratteristica dei "
             "blocchi, da 20 daN/cm² (0: non data, fbk = E / 1000). Tipo 1: chiusura ancorata (facciata ventilata), "
             "verificata negli ancoraggi: Rcr e Rar resistenze assiali di progetto, ancoraggi e connessioni per m² "
             "(0: uno per pannello). Con strati (gruppo \"Strati del tipo\"), spessore e peso sono quelli degli "
             "strati.";
    t.Colonne = {Testo("Nome", 30),
                 Reale("Peso [daN/m²]", 0, 1e4),
                 Reale("Spessore [cm]", 0.1, 200),
                 Reale("Modulo elastico [daN/cm²]", 0, 1e6),
                 Reale("Resistenza a taglio [daN/cm²]", 0, 1e3),
                 Intero("Classe di malta (1-5)", 0, 5),
                 Reale("fm malta [daN/cm²]", 0, 1000),
                 Reale("fbk blocchi [daN/cm²]", 0, 2000),
                 Intero("Tipo (0 connesso, 1 ancorato)", 0, 1),
                 Reale("Rcr ancoraggio/parete [daN]", 0, 1e7),
                 Reale("Rar connessione struttura [daN]", 0, 1e7),
                 Reale("Ancoraggi [n/m²]", 0, 1e3),
                 Reale("Connessioni [n/m²]", 0, 1e3)};
    for (const auto& x : v)
        t.Celle.push_back({x.Nome, TestoNumero(x.Peso), TestoNumero(x.Spessore), TestoNumero(x.ModuloElastico),
                           TestoNumero(x.ResistenzaTaglio), std::to_string(x.ClasseMalta),
                           TestoNumero(x.ResistenzaMalta), TestoNumero(x.ResistenzaBlocchi), std::to_string(x.Tipo),
                           TestoNumero(x.ResAncoraggio), TestoNumero(x.ResConnessione), TestoNumero(x.AncoraggiMq),
                           TestoNumero(x.ConnessioniMq)});
    RigheTipi(t, v.size(), "Tipo");
    t.MaxRighe = 5;
    t.RigaNuova = {"Nuovo tamponamento", "", "", "", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    return t;
}

namespace {
// Thickness and weight per wall area of a typology's layers.
void SommeStratiTamp(const nubrel::TTipoTamponamento& x, float& spessore, float& peso)
{
    double s = 0, p = 0;
    for (const auto& y : x.Strati) {
        s += y.Spessore;
        p += double(y.Spessore) * y.Peso / 100.0;
    }
    spessore = static_cast<float>(s);
    peso = static_cast<float>(p);
}
bool DiversiTamp(float a, float b) { return std::fabs(a - b) > 1e-4f * std::max(1.0f, std::fabs(b)); }
} // namespace

void ScriviTamponamenti(nubrel::TStrutturaDatiGenerali& d, const TTabellaDati& t)
{
    TLettore l{t};
    if (t.Gruppo > 0) {
        if (t.Gruppo > static_cast<int>(d.TipiTamponamento.size()))
            throw EMovra("I tipi di tamponamento sono cambiati: riaprire la tabella");
        auto& x = d.TipiTamponamento[static_cast<std::size_t>(t.Gruppo - 1)];
        if (t.Celle.size() > nubrel::TTipoTamponamento::MaxStrati)
            throw EMovra("Il tipo di tamponamento " + std::to_string(t.Gruppo) + " ha al massimo 11 strati");
        std::vector<nubrel::TStratoTipoTamponamento> strati;
        bool connesso = false;
        for (std::size_t r = 0; r < t.Celle.size(); ++r) {
            l.riga = r;
            nubrel::TStratoTipoTamponamento s;
            s.Descrizione = l.Testo(0);
            s.Spessore = l.Singolo(1);
            s.Peso = l.Singolo(2);
            s.Connesso = l.Int<uint8_t>(3);
            connesso = connesso || s.Connesso != 0;
            strati.push_back(std::move(s));
        }
        if (!strati.empty() && !connesso && x.Tipo == 0)
            throw EMovra("Il tipo di tamponamento " + std::to_string(t.Gruppo) +
                         " non ha strati connessi: almeno uno deve portare e resistere");
        x.Strati = std::move(strati);
        if (!x.Strati.empty())
            SommeStratiTamp(x, x.Spessore, x.Peso);
        return;
    }
    ControllaRigheTipi(t, d.TipiTamponamento.size());
    std::vector<nubrel::TTipoTamponamento> nuovi;
    for (std::size_t r = 0; r < t.Celle.size(); ++r) {
        l.riga = r;
        nubrel::TTipoTamponamento x = r < d.TipiTamponamento.size() ? d.TipiTamponamento[r] : nubrel::TTipoTamponamento{};
        x.Nome = l.Testo(0);
        if (x.Nome.empty())
            throw EMovra("Manca il nome del tipo di tamponamento " + std::to_string(r + 1));
        x.Peso = l.Singolo(1);
        x.Spessore = l.Singolo(2);
        x.ModuloElastico = l.Singolo(3);
        x.ResistenzaTaglio = l.Singolo(4);
        x.ClasseMalta = l.Int<int32_t>(5);
        x.ResistenzaMalta = l.Singolo(6);
        x.ResistenzaBlocchi = l.Singolo(7);
        x.Tipo = l.Int<uint8_t>(8);
        x.ResAncoraggio = l.Singolo(9);
        x.ResConnessione = l.Singolo(10);
        x.AncoraggiMq = l.Singolo(11);
        x.ConnessioniMq = l.Singolo(12);
        // A mortar weaker than its class is of a lower class; blocks weaker
        // than the masonry table's first row have no strength in it (the
        // table would lend them its least).
        const float fmClasse = nubrel::TTipoTamponamento::ResistenzaClasseMalta(x.ClasseMalta);
        if (x.ResistenzaMalta > 0 && x.ResistenzaMalta < fmClasse)
            throw EMovra("Tipo di tamponamento " + std::to_string(r + 1) + ": la malta " +
                         nubrel::TTipoTamponamento::TestoClasseMalta(x.ClasseMalta) + " ha fm almeno " +
                         TestoNumero(fmClasse) + " daN/cm² (dato " + TestoNumero(x.ResistenzaMalta) +
                         "): scegliere la classe della malta data o lasciare fm a 0");
        if (x.ResistenzaBlocchi > 0 && x.ResistenzaBlocchi < 20)
            throw EMovra("Tipo di tamponamento " + std::to_string(r + 1) + ": fbk = " +
                         TestoNumero(x.ResistenzaBlocchi) + " daN/cm² è sotto la tabella delle murature "
                         "(fbk da 20 daN/cm²)");
        if (!x.Strati.empty()) {
            float s = 0, p = 0;
            SommeStratiTamp(x, s, p);
            if (DiversiTamp(x.Spessore, s) || DiversiTamp(x.Peso, p))
                throw EMovra("Tipo di tamponamento " + std::to_string(r + 1) + ": spessore e peso sono quelli dei suoi "
                             "strati (" + TestoNumero(s) + " cm, " + TestoNumero(p) + " daN/m²): si cambiano nel "
                             "gruppo \"Strati del tipo " + std::to_string(r + 1) + "\"");
        }
        nuovi.push_back(std::move(x));
    }
    d.TipiTamponamento = std::move(nuovi);
}

TTabellaDati TipiPREM(const nubrel::TInputMovra& m)
{
    const auto& v = m.DatiGenModello.StrutturaDatiGenerali.TipiPREM;
    TTabellaDati t;
    t.Titolo = "Travi PREM (AssoPrem)";
    t.Nota = "Categoria: 0 solo correnti, 1 piatto d'acciaio, 2 fondello in calcestruzzo. "
             "Un tipo non autoportante è puntellato durante il getto.";
    t.Colonne = {Testo("Nome", 30),
                 Intero("Categoria (0-2)", 0, 2),
                 Intero("Non autoportante (0/1)", 0, 1),
                 Intero("Codice fondello", 0, 255),
                 Reale("Ø corrente superiore [cm]", 0, 10),
                 Reale("Ø corrente inferiore o larghezza piatto [cm]", 0, 200),
                 Reale("Spessore fondello [cm]", 0, 50)};
    for (const auto& x : v)
        t.Celle.push_back({x.Nome, std::to_string(x.Categoria), std::to_string(x.NonAutoportante), std::to_string(x.Fondello),
                           TestoNumero(x.DiamCorrenteSup), TestoNumero(x.DiamCorrenteInf), TestoNumero(x.SpessoreFondello)});
    RigheTipi(t, v.size(), "Tipo");
    t.MaxRighe = 10;
    t.RigaNuova = {"Nuova trave PREM", "0", "0", "0", "", "", "0"};
    return t;
}

void ScriviTipiPREM(nubrel::TStrutturaDatiGenerali& d, const TTabellaDati& t)
{
    ControllaRigheTipi(t, d.TipiPREM.size());
    TLettore l{t};
    std::vector<nubrel::TTipoPREM> nuovi;
    for (std::size_t r = 0; r < t.Celle.size(); ++r) {
        l.riga = r;
        nubrel::TTipoPREM x = r < d.TipiPREM.size() ? d.TipiPREM[r] : nubrel::TTipoPREM{};
        x.Nome = l.Testo(0);
        if (x.Nome.empty())
            throw EMovra("Manca il nome del tipo di trave PREM " + std::to_string(r + 1));
        x.Categoria = l.Int<uint8_t>(1);
        x.NonAutoportante = l.Int<uint8_t>(2);
        x.Fondello = l.Int<uint8_t>(3);
        x.DiamCorrenteSup = l.Singolo(4);
        x.DiamCorrenteInf = l.Singolo(5);
        x.SpessoreFondello = l.Singolo(6);
        nuovi.push_back(std::move(x));
    }
    d.TipiPREM = std::move(nuovi);
}

TTabellaDati TipiREP(const nubrel::TInputMovra& m)
{
    const auto& v = m.DatiGenModello.StrutturaDatiGenerali.TipiREP_BEAM;
    TTabellaDati t;
    t.Titolo = "Travi TBS (Tubisider)";
    t.Nota = "Tipo: 0 su piatto d'acciaio, 1 su fondello in calcestruzzo, 2 senza verifica di prima fase. "
             "Materiali: numeri delle tipologie materiali.";
    t.Colonne = {Testo("Nome", 40),
                 Intero("Altezza prefabbricato [mm]", 0, 3000),
                 Intero("Tipo (0-2)", 0, 2),
                 Intero("Calcestruzzo n.", 0, 10),
                 Intero("Autoportante (0/1)", 0, 1),
                 Intero("Acciaio n.", 0, 10),
                 Intero("Ø corrente superiore [mm]", 0, 50),
                 Intero("Ø corrente inferiore o larghezza piatto [mm]", 0, 255)};
    for (const auto& x : v)
        t.Celle.push_back({x.Nome, std::to_string(x.AltezzaPrefabbricato), std::to_string(x.Tipo), std::to_string(x.NumMatCls),
                           std::to_string(x.AutoPortante), std::to_string(x.NumMatAcciaio), std::to_string(x.DiamCorrenteSup),
                           std::to_string(x.DiamCorrenteInf)});
    RigheTipi(t, v.size(), "Tipo");
    t.MaxRighe = 10;
    t.RigaNuova = {"Nuova trave TBS", "", "0", "1", "0", "1", "", ""};
    return t;
}

void ScriviTipiREP(nubrel::TStrutturaDatiGenerali& d, const TTabellaDati& t)
{
    ControllaRigheTipi(t, d.TipiREP_BEAM.size());
    TLettore l{t};
    std::vector<nubrel::TTipoREP_BEAM> nuovi;
    for (std::size_t r = 0; r < t.Celle.size(); ++r) {
        l.riga = r;
        nubrel::TTipoREP_BEAM x = r < d.TipiREP_BEAM.size() ? d.TipiREP_BEAM[r] : nubrel::TTipoREP_BEAM{};
        x.Nome = l.Testo(0);
        if (x.Nome.empty())
            throw EMovra("Manca il nome del tipo di trave TBS " + std::to_string(r + 1));
        x.AltezzaPrefabbricato = l.Int<int32_t>(1);
        x.Tipo = l.Int<uint8_t>(2);
        x.NumMatCls = l.Int<uint8_t>(3);
        x.AutoPortante = l.Int<uint8_t>(4);
        x.NumMatAcciaio = l.Int<uint8_t>(5);
        x.DiamCorrenteSup = l.Int<uint8_t>(6);
        x.DiamCorrenteInf = l.Int<uint8_t>(7);
        nuovi.push_back(std::move(x));
    }
    d.TipiREP_BEAM = std::move(nuovi);
}

// The plate types, one group per kind: the kinds keep different data.
// Reinforced masonry keeps only its name and kind code; the others are
// the block-formwork, the orthotropic and the cross-laminated kinds.
enum TGruppoPiastre { GpMuratura, GpCassero, GpOrtotropa, GpXlam, NumGruppiPiastre };
constexpr uint8_t TipoPiastraOrtotropa = 4, TipoPiastraXlam = 5;
constexpr int MaxTipiPiastra = 100;   // the model file's limit
constexpr std::size_t MaxNomePiastra = 40;

int GruppoDiTipoPiastra(uint8_t tipo)
{
    if (tipo == vantor2::TTipoMuraturaArmata::TipoBloccoCassero)
        return GpCassero;
    if (tipo == TipoPiastraOrtotropa)
        return GpOrtotropa;
    if (tipo == TipoPiastraXlam)
        return GpXlam;
    return GpMuratura;
}

// Positions (from 0) of the model's types of group `g`, in their order.
std::vector<std::size_t> IndiciTipiPiastra(const vantor2::TTipiMuraturaArmata& tipi, int g)
{
    std::vector<std::size_t> r;
    for (std::size_t k = 0; k < tipi.Tipi().size(); ++k)
        if (GruppoDiTipoPiastra(tipi.Tipi()[k].Tipo) == g)
            r.push_back(k);
    return r;
}

// Layers as "thickness/angle/timber class" joined by "; ", layer 1 on top.
std::string TestoStratiXlam(const vantor2::TTipoMuraturaArmata& x)
{
    std::string s;
    for (const auto& st : x.Strati) {
        if (!s.empty())
            s += "; ";
        s += TestoNumero(st.Spessore) + "/" + TestoNumero(st.Angolo) + "/" + std::to_string(st.NumMat);
    }
    return s;
}

std::vector<vantor2::TTipoMuraturaArmata::TStratoXlam> LeggiStratiXlam(const std::string& testo, const std::string& luogo)
{
    using TStrato = vantor2::TTipoMuraturaArmata::TStratoXlam;
    std::vector<TStrato> strati;
    std::istringstream in(testo);
    std::string voce;
    while (std::getline(in, voce, ';')) {
        if (vantor::Rifila(voce).empty())
            continue;
        const std::string strato = "strato " + std::to_string(strati.size() + 1) + " di " + luogo;
        std::vector<std::string> c;
        std::istringstream v(voce);
        std::string campo;
        while (std::getline(v, campo, '/'))
            c.push_back(vantor::Rifila(campo));
        if (c.size() != 3)
            throw EMovra("Nello " + strato + " servono spessore, angolo e classe del legno separati da \"/\": \"" +
                         vantor::Rifila(voce) + "\"");
        TStrato st;
        const double sp = LeggiNumero(c[0], "lo spessore dello " + strato);
        const double an = LeggiNumero(c[1], "l'angolo dello " + strato);
        const int cl = LeggiIntero(c[2], "la classe del legno dello " + strato);
        if (!(sp > 0) || sp > 500)
            throw EMovra("Lo spessore dello " + strato + " deve essere compreso tra 0 e 500 mm: \"" + c[0] + "\"");
        if (an < -90 || an > 90)
            throw EMovra("L'angolo dello " + strato + " deve essere compreso tra -90 e 90 gradi: \"" + c[1] + "\"");
        if (cl < 1 || cl > vantor2::NumMaterialiPerTipo)
            throw EMovra("La classe del legno dello " + strato + " deve essere compresa tra 1 e " +
                         std::to_string(vantor2::NumMaterialiPerTipo) + ": \"" + c[2] + "\"");
        st.Spessore = static_cast<float>(sp);
        st.Angolo = static_cast<float>(an);
        st.NumMat = cl;
        strati.push_back(st);
        if (strati.size() > static_cast<std::size_t>(vantor2::TTipoMuraturaArmata::MaxStratiXlam))
            throw EMovra("Troppi strati in " + luogo + ": al massimo " +
                         std::to_string(vantor2::TTipoMuraturaArmata::MaxStratiXlam));
    }
    if (strati.empty())
        throw EMovra("Mancano gli strati in " + luogo);
    // The solver takes a cross-laminated panel as a symmetric laminate
    // (no coupling of membrane and bending): an odd count of layers,
    // mirrored in thickness and angle about the middle one.
    const std::size_t n = strati.size();
    if (n % 2 == 0)
        throw EMovra("Il pannello X-Lam di " + luogo + " deve avere un numero dispari di strati (sono " +
                     std::to_string(n) + ")");
    for (std::size_t i = 0; i < n / 2; ++i) {
        const auto& a = strati[i];
        const auto& b = strati[n - 1 - i];
        if (std::abs(a.Spessore - b.Spessore) > 1e-3f || std::abs(a.Angolo - b.Angolo) > 1e-3f)
            throw EMovra("Il pannello X-Lam di " + luogo + " non è simmetrico: lo strato " + std::to_string(i + 1) +
                         " e lo strato " + std::to_string(n - i) + " devono avere stesso spessore e angolo");
    }
    return strati;
}

TTabellaDati TipiPiastre(const nubrel::TInputMovra& m, int gruppo)
{
    const auto& tipi = m.TipiMuraturaArmata;
    TTabellaDati t;
    t.Titolo = "Tipologie piastre";
    t.Gruppi = {"Muratura armata", "Blocco cassero", "Piastre ortotrope", "Pannelli X-Lam"};
    t.Gruppo = std::clamp(gruppo, 0, static_cast<int>(NumGruppiPiastre) - 1);
    const std::vector<std::size_t> idx = IndiciTipiPiastra(tipi, t.Gruppo);
    t.Colonne.push_back(Testo("Nome", MaxNomePiastra));
    switch (t.Gruppo) {
    case GpMuratura:
        t.Nota = "Tipologie delle pareti in muratura armata: nome e codice del tipo.";
        t.Colonne.push_back(Intero("Codice del tipo", 0, 255));
        t.RigaNuova = {"Nuova muratura armata", "0"};
        break;
    case GpCassero:
        t.Nota = "Blocco del cassero (dalla scheda del produttore), dimensioni in mm. Anima = (L - 2 nucleo) / 3; "
                 "larghezza del nucleo = T - 2 anima - I.";
        t.Colonne.insert(t.Colonne.end(),
                         {Intero("Lunghezza L [mm]", 1, 10000), Intero("Spessore T [mm]", 1, 2000),
                          Intero("Deduzione I [mm]", 0, 2000), Intero("Altezza corso S [mm]", 1, 2000),
                          Intero("Nucleo [mm]", 1, 10000), Intero("Apertura a [mm]", 1, 2000),
                          Intero("Apertura b [mm]", 1, 2000), Intero("Barre per nucleo (1-2)", 1, 2),
                          Intero("Ø verticali min [mm]", 1, 50), Intero("Ø verticali max [mm]", 1, 50),
                          Intero("Ø orizzontali min [mm]", 1, 50), Intero("Ø orizzontali max [mm]", 1, 50),
                          Intero("Nervatura D [mm]", 0, 2000), Intero("Tacca nervatura F [mm]", 0, 2000)});
        t.RigaNuova = {"Nuovo blocco cassero", "", "", "0", "", "", "", "", "2", "", "", "", "", "0", "0"};
        break;
    case GpOrtotropa:
        t.Nota = "Parete in legno ortotropa: moduli in daN/cm², direzione 1 lungo la parete.";
        t.Colonne.insert(t.Colonne.end(),
                         {Reale("E1 [daN/cm²]", 1, 1e7), Reale("E2 [daN/cm²]", 1, 1e7), Reale("ν12", 0, 0.99),
                          Reale("G12 [daN/cm²]", 1, 1e7), Reale("G13 [daN/cm²]", 1, 1e7), Reale("G23 [daN/cm²]", 1, 1e7),
                          Reale("Peso specifico [daN/m³]", 0, 1e5), Reale("α1 [1/°C]", -1e-3, 1e-3),
                          Reale("α2 [1/°C]", -1e-3, 1e-3)});
        t.RigaNuova = {"Nuova piastra ortotropa", "", "", "", "", "", "", "", "0", "0"};
        break;
    default:
        t.Nota = "Strati dall'alto, ciascuno \"spessore [mm]/angolo [°]/classe del legno (1-10)\", separati da \";\": "
                 "in numero dispari e simmetrici rispetto allo strato centrale.";
        t.Colonne.push_back(Testo("Strati", 0));
        t.RigaNuova = {"Nuovo pannello X-Lam", "30/0/1; 20/90/1; 30/0/1"};
        break;
    }
    for (std::size_t k : idx) {
        const auto& x = tipi.Tipi()[k];
        std::vector<std::string> r{x.Nome};
        switch (t.Gruppo) {
        case GpMuratura: r.push_back(std::to_string(x.Tipo)); break;
        case GpCassero: {
            const auto& b = x.Cassero;
            if (b.Definito())
                for (int v : {b.L, b.T, b.I, b.S, b.IsoLung, b.a, b.b, int(b.Barre), int(b.FiVertMin), int(b.FiVertMax),
                              int(b.FiOrizMin), int(b.FiOrizMax), b.D, b.F})
                    r.push_back(std::to_string(v));
            else
                r.resize(15); // a type of a file without block data: left empty
            break;
        }
        case GpOrtotropa:
            for (int i = 1; i <= 9; ++i)
                r.push_back(TestoNumero(x.Ortotropo[i], false));
            break;
        default: r.push_back(TestoStratiXlam(x)); break;
        }
        t.Celle.push_back(std::move(r));
        t.TitoliRighe.push_back("Tipo " + std::to_string(k + 1));
    }
    t.MaxRighe = static_cast<std::size_t>(MaxTipiPiastra - (tipi.numTipi() - static_cast<int>(idx.size())));
    return t;
}

std::string NomeNormalizzato(const std::string& s)
{
    std::string r = vantor::Rifila(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

void ScriviTipiPiastre(nubrel::TInputMovra& m, const TTabellaDati& t)
{
    if (t.Gruppo < 0 || t.Gruppo >= NumGruppiPiastre)
        throw EMovra("Gruppo di tipologie piastre non valido");
    const vantor2::TTipiMuraturaArmata& prima = m.TipiMuraturaArmata;
    const std::vector<std::size_t> idx = IndiciTipiPiastra(prima, t.Gruppo);
    ControllaRigheTipi(t, idx.size());
    vantor2::TTipiMuraturaArmata nuovi = prima;
    if (nuovi.numTipi() + static_cast<int>(t.Celle.size() - idx.size()) > MaxTipiPiastra)
        throw EMovra("Si possono definire al massimo " + std::to_string(MaxTipiPiastra) + " tipologie di piastra");
    TLettore l{t};
    for (std::size_t r = 0; r < t.Celle.size(); ++r) {
        l.riga = r;
        const bool esistente = r < idx.size();
        vantor2::TTipoMuraturaArmata x = esistente ? prima.Tipi()[idx[r]] : vantor2::TTipoMuraturaArmata{};
        const std::string luogo = esistente ? "Tipo " + std::to_string(idx[r] + 1) : "riga " + std::to_string(r + 1);
        x.Nome = l.Testo(0);
        if (x.Nome.empty())
            throw EMovra("Manca il nome della tipologia di piastra di " + luogo);
        switch (t.Gruppo) {
        case GpMuratura: {
            const int tipo = l.Int<int>(1);
            if (GruppoDiTipoPiastra(static_cast<uint8_t>(tipo)) != GpMuratura)
                throw EMovra("Il codice " + std::to_string(tipo) + " " + l.Luogo(1) +
                             " è di un altro gruppo (blocco cassero, ortotropa o X-Lam): si sceglie quel gruppo");
            x.Tipo = static_cast<uint8_t>(tipo);
            break;
        }
        case GpCassero: {
            x.Tipo = vantor2::TTipoMuraturaArmata::TipoBloccoCassero;
            bool vuota = true;
            for (std::size_t c = 1; c <= 12; ++c)
                vuota = vuota && vantor::Rifila(l.Cella(c)).empty();
            if (vuota && esistente && !x.Cassero.Definito())
                break; // a type read without block data stays as it was
            vantor2::TBloccoCassero& b = x.Cassero;
            b.Versione = vantor2::TBloccoCassero::VersioneCorrente;
            int32_t* interi[] = {&b.L, &b.T, &b.I, &b.S, &b.IsoLung, &b.a, &b.b};
            for (std::size_t c = 0; c < 7; ++c)
                *interi[c] = l.Int<int32_t>(c + 1);
            uint8_t* piccoli[] = {&b.Barre, &b.FiVertMin, &b.FiVertMax, &b.FiOrizMin, &b.FiOrizMax};
            for (std::size_t c = 0; c < 5; ++c)
                *piccoli[c] = l.Int<uint8_t>(c + 8);
            // The cross-rib may be left empty: the block's details then show
            // no rib.
            auto facoltativo = [&](std::size_t c) {
                return vantor::Rifila(l.Cella(c)).empty() ? 0 : l.Int<int32_t>(c);
            };
            b.D = facoltativo(13);
            b.F = facoltativo(14);
            // The same rules as the wall's check, so that no type is accepted here
            // and then refused by every wall that uses it.
            checks::TGeometriaBloccoCassero g;
            std::string perche;
            if (checks::GeometriaBloccoCassero(b, g, &perche) != 0)
                throw EMovra("Blocco cassero di " + luogo + " non valido: " + perche);
            break;
        }
        case GpOrtotropa: {
            x.Tipo = TipoPiastraOrtotropa;
            for (int i = 1; i <= 9; ++i)
                x.Ortotropo[i] = l.Numero(static_cast<std::size_t>(i));
            // Positive definite compliance of the plane stress state:
            // ν21 = ν12 E2 / E1 and 1 - ν12 ν21 > 0.
            if (!(1.0 - x.Ortotropo[3] * x.Ortotropo[3] * x.Ortotropo[2] / x.Ortotropo[1] > 0))
                throw EMovra("Materiale ortotropo di " + luogo + " non ammissibile: deve essere ν12² E2 / E1 < 1");
            break;
        }
        default:
            x.Tipo = TipoPiastraXlam;
            x.Strati = LeggiStratiXlam(l.Cella(1), luogo);
            break;
        }
        if (esistente)
            nuovi.Tipi()[idx[r]] = std::move(x);
        else
            nuovi.Aggiungi(x);
    }
    // A name names one type; names already repeated in the model are left as they are.
    for (int a = 0; a < nuovi.numTipi(); ++a)
        for (int b = a + 1; b < nuovi.numTipi(); ++b) {
            const std::size_t ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
            if (NomeNormalizzato(nuovi.Tipi()[ia].Nome) != NomeNormalizzato(nuovi.Tipi()[ib].Nome))
                continue;
            const bool giaCosi = ib < prima.Tipi().size() &&
                                 NomeNormalizzato(prima.Tipi()[ia].Nome) == NomeNormalizzato(prima.Tipi()[ib].Nome);
            if (!giaCosi)
                throw EMovra("Il nome \"" + nuovi.Tipi()[ib].Nome + "\" è già usato dalla tipologia di piastra " +
                             std::to_string(a + 1));
        }
    if (nuovi == prima)
        return; // nothing changed: no operation to undo
    m.ModificaTipiMuraturaArmata(nuovi);
}

TTabellaDati Profilati(int gruppo)
{
    TTabellaDati t;
    t.Titolo = "Profilati";
    t.SolaLettura = true;
    const auto& famiglie = vantor::FamiglieProfili();
    for (const auto& f : famiglie)
        t.Gruppi.push_back(f.Nome);
    t.Gruppo = std::clamp(gruppo, 0, static_cast<int>(famiglie.size()) - 1);
    const auto tab = vantor::TabellaProfili(famiglie[static_cast<std::size_t>(t.Gruppo)].Famiglia);
    t.Nota = "Sagomario dei profilati in acciaio (in sola lettura): " + tab->File.string();
    for (const std::string& c : tab->Colonne)
        t.Colonne.push_back(Testo(c, 0));
    for (std::vector<std::string> c : tab->Righe) {
        c.resize(t.Colonne.size());
        t.TitoliRighe.push_back(c.front());
        t.Celle.push_back(std::move(c));
    }
    return t;
}


// ------------------------------------------------------------ strata columns

// One row per layer, the layers of a column one after the other from the
// top; the column's own values (name, water table, foundation plane) on
// each of its rows, equal on all of them.
enum : std::size_t {
    SsColonna, SsFalda, SsProfFalda, SsPosa, SsNome, SsSpessore, SsPeso, SsPesoSommerso, SsFi, SsC, SsCu, SsE, SsNi,
    SsG, SsEed, SsOcr, SsNspt, SsRp, SsInFalda, SsDelta, SsBeta, SsSimbolo, SsDescrizione, SsNumColonne
};

// The members' section types: name, shape, the four sizes and the
// material number. The shapes the graphic input makes (rectangle, circle,
// tee, angle, I) are edited here; the others (lattice beams, composite and
// generic outlines, isolators) are shown and kept as they are, their data
// being more than four sizes. New types are added in the "Sezioni" panel;
// none is removed (the members number their type by position).
const char* NomeFormaSezione(uint8_t forma)
{
    switch (forma) {
    case 'R': return "Rettangolare";
    case 'C': return "Circolare";
    case 'T': return "A T";
    case 'L': return "A L";
    case 'I': return "A doppio T";
    default: return nullptr;
    }
}

std::string TestoFormaSezione(uint8_t forma)
{
    const char* n = NomeFormaSezione(forma);
    return n ? n : std::string("Altra (") + static_cast<char>(forma) + ")";
}

TTabellaDati TipiSezioni(const nubrel::TInputMovra& m)
{
    const auto& e = m.EditorTipologie;
    TTabellaDati t;
    t.Titolo = "Tipologie sezioni";
    t.Nota = "Dimensioni in cm. Rettangolare: D1 base, D2 altezza; circolare: D1 diametro; a T: D1 anima, D2 "
             "altezza, D3 ala, D4 spessore ala; a L: D1 base, D2 altezza, D3 e D4 spessori; a doppio T: D1 ala, D2 "
             "altezza, D3 anima, D4 spessore ala. Le nuove sezioni si aggiungono dal pannello \"Sezioni\" "
             "dell'input grafico; le sezioni di altra forma non si modificano da qui.";
    t.Colonne = {Testo("Nome", 40),           Testo("Forma", 0),          Reale("D1 [cm]", 0, 10000),
                 Reale("D2 [cm]", 0, 10000), Reale("D3 [cm]", 0, 10000), Reale("D4 [cm]", 0, 10000),
                 Intero("Materiale (1-10)", 1, vantor2::NumMaterialiPerTipo)};
    for (int k = 1; k <= e.numTipologie(); ++k) {
        const auto& x = e.Tipologia(k);
        t.Celle.push_back({x.Nome, TestoFormaSezione(x.Forma), TestoNumero(x.D[1]), TestoNumero(x.D[2]),
                           TestoNumero(x.D[3]), TestoNumero(x.D[4]), std::to_string(x.NumMateriale)});
        t.RigheBloccate.push_back(NomeFormaSezione(x.Forma) == nullptr);
    }
    RigheTipi(t, static_cast<std::size_t>(e.numTipologie()), "Sezione");
    return t;
}

// Every row is read and checked (the sizes by the section's own rule)
// before the first type is written; the changed types go in one
// operation of the model.
void ScriviTipiSezioni(nubrel::TInputMovra& m, const TTabellaDati& t)
{
    const auto& e = m.EditorTipologie;
    if (t.Celle.size() != static_cast<std::size_t>(e.numTipologie()))
        throw EMovra("Tabella \"" + t.Titolo + "\": le sezioni si aggiungono dal pannello \"Sezioni\" dell'input "
                     "grafico e non si eliminano");
    TLettore l{t};
    std::vector<std::pair<int, vantor2::TSezione>> cambiate;
    for (std::size_t r = 0; r < t.Celle.size(); ++r) {
        const int k = static_cast<int>(r) + 1;
        const vantor2::TSezione& prima = e.Tipologia(k);
        if (Bloccata(t, r) || !NomeFormaSezione(prima.Forma))
            continue;
        l.riga = r;
        vantor2::TSezione x = prima;
        x.Nome = l.Testo(0);
        if (x.Nome.empty())
            throw EMovra("Manca il nome della sezione " + std::to_string(k));
        if (l.Testo(1) != TestoFormaSezione(prima.Forma))
            throw EMovra("La forma della sezione " + std::to_string(k) + " non si cambia da qui: " +
                         TestoFormaSezione(prima.Forma));
        for (int i = 1; i <= 4; ++i)
            x.D[i] = l.Singolo(static_cast<std::size_t>(i + 1));
        x.NumMateriale = l.Int<int16_t>(6);
        try {
            if (x.Forma == 'C' && !(x.D[1] > 0))
                throw EMovra("il diametro D1 deve essere positivo");
            vantor2::ParametriSezione(x);
        } catch (const EMovra& ex) {
            throw EMovra("Sezione " + std::to_string(k) + " (\"" + x.Nome + "\"): " + ex.what());
        }
        if (!(x == prima))
            cambiate.emplace_back(k, std::move(x));
    }
    for (std::size_t i = 0; i < cambiate.size(); ++i)
        m.ModificaTipologia(cambiate[i].first, cambiate[i].second, i + 1 == cambiate.size());
}

TTabellaDati Stratigrafie(const nubrel::TInputMovra& m)
{
    using S = vantor2::TStrato;
    TTabellaDati t;
    t.Titolo = "Editor stratigrafie";
    t.Nota = "Una riga per strato, dall'alto; gli strati di una colonna uno dopo l'altro, con il nome e i dati della "
             "colonna uguali su ogni riga. Profondità dal piano campagna. Le colonne esistenti restano (plinti e pareti "
             "vi fanno riferimento per numero); se ne aggiungono al massimo 10.";
    t.Colonne = {Testo("Colonna", 12),
                 Intero("Falda (0/1)", 0, 1),
                 Reale("Profondità falda [cm]", 0, 1e5),
                 Reale("Piano di posa [cm]", 0, 1e5),
                 Testo("Strato", 20),
                 Reale("Spessore [cm]", 0.1, 1e5),
                 Reale("Peso [daN/m³]", 1, 5000),
                 Reale("Peso sommerso [daN/m³]", 0, 5000),
                 Reale("φ' [°]", 0, 60),
                 Reale("c' [daN/cm²]", 0, 100),
                 Reale("cu [daN/cm²]", 0, 100),
                 Reale("E [daN/cm²]", 0, 1e7),
                 Reale("ν", 0, 0.5),
                 Reale("G [daN/cm²]", 0, 1e7),
                 Reale("Eed [daN/cm²]", 0, 1e7),
                 Reale("OCR", 0, 100),
                 Reale("Nspt", 0, 1000),
                 Reale("Rp [daN/cm²]", 0, 1e4),
                 Intero("In falda (0/1)", 0, 1),
                 Reale("δ terreno-parete [°]", -89.9, 89.9),
                 Reale("β piano campagna [°]", -89.9, 89.9),
                 Intero("Simbolo (0-13)", 0, 13),
                 Testo("Descrizione", vantor2::TStrato::RigheDescrizione * vantor2::TStrato::CaratteriRigaDescrizione)};
    const auto& e = *m.ColonneStratigrafiche;
    for (int c = 1; c <= e.numColonne(); ++c) {
        const vantor2::TColStrato& col = e.getColonna(c);
        for (int i = 1; i <= std::min<int>(col.NumStrati, vantor2::TColStrato::MaxStrati); ++i) {
            const S& x = col.Strati[i];
            std::vector<std::string> r = {col.Nome, col.PresFalda ? "1" : "0", TestoNumero(col.ProfFalda),
                                          TestoNumero(col.PosPianoPosa), x.Nome};
            for (int v : {S::Spessore, S::PesoVolume, S::PesoVolumeSommerso, S::AngoloAttrito, S::Coesione,
                          S::CoesioneNonDrenata, S::ModuloElastico, S::Poisson, S::ModuloTaglio, S::ModuloEdometrico,
                          S::OCR, S::Nspt, S::ResistenzaPunta})
                r.push_back(TestoNumero(x.Val[v]));
            r.push_back(x.Falda ? "1" : "0");
            r.push_back(TestoNumero(x.Delta));
            r.push_back(TestoNumero(x.Beta));
            r.push_back(std::to_string(x.Simbolo));
            r.push_back(x.TestoDescrizione());
            t.Celle.push_back(std::move(r));
            t.TitoliRighe.push_back("Colonna " + std::to_string(c) + ", strato " + std::to_string(i));
        }
    }
    t.MaxRighe = static_cast<std::size_t>(vantor2::TDatiStrati::MaxColonne * vantor2::TColStrato::MaxStrati);
    t.RigheEliminabili = true;
    t.RigaNuova = {e.numColonne() > 0 ? e.getColonna(e.numColonne()).Nome : "Colonna 1",
                   "0", "0", "0", "Nuovo strato", "100", "1800", "800", "30", "0", "0", "0", "0.3", "0", "0", "1",
                   "0", "0", "0", "0", "0", "0", ""};
    return t;
}

void ScriviStratigrafie(nubrel::TInputMovra& m, const TTabellaDati& t)
{
    using S = vantor2::TStrato;
    const vantor2::TDatiStrati& prima = m.ColonneStratigrafiche->Dati();
    vantor2::TDatiStrati d;
    d.ColonnaFEM = prima.ColonnaFEM;
    TLettore l{t};
    std::vector<std::string> nomi;
    for (std::size_t r = 0; r < t.Celle.size(); ++r) {
        l.riga = r;
        const std::string nome = l.Testo(SsColonna);
        if (nome.empty())
            throw EMovra("Manca il nome della colonna alla riga " + std::to_string(r + 1));
        const bool nuova = nomi.empty() || NomeNormalizzato(nomi.back()) != NomeNormalizzato(nome);
        if (nuova) {
            for (const std::string& n : nomi)
                if (NomeNormalizzato(n) == NomeNormalizzato(nome))
                    throw EMovra("Gli strati della colonna \"" + nome +
                                 "\" devono stare uno dopo l'altro (la colonna compare di nuovo alla riga " +
                                 std::to_string(r + 1) + ")");
            if (static_cast<int>(nomi.size()) >= vantor2::TDatiStrati::MaxColonne)
                throw EMovra("Si possono definire al massimo " + std::to_string(vantor2::TDatiStrati::MaxColonne) +
                             " colonne stratigrafiche");
            nomi.push_back(nome);
            const int k = static_cast<int>(nomi.size());
            vantor2::TColStrato& c = d.Colonne[k];
            if (k <= prima.NumColonne)
                c = prima.Colonne[k];  // what the table does not show (RQD) stays
            c.Nome = nome;
            c.PresFalda = l.Int<int>(SsFalda) != 0;
            c.ProfFalda = l.Singolo(SsProfFalda);
            c.PosPianoPosa = l.Singolo(SsPosa);
            c.NumStrati = 0;
            c.Strati = {};
            d.NumColonne = k;
        }
        vantor2::TColStrato& c = d.Colonne[d.NumColonne];
        if ((l.Int<int>(SsFalda) != 0) != c.PresFalda || l.Singolo(SsProfFalda) != c.ProfFalda ||
            l.Singolo(SsPosa) != c.PosPianoPosa)
            throw EMovra("I dati della colonna \"" + nome + "\" (falda e piano di posa) differiscono tra i suoi strati: "
                         "riga " + std::to_string(r + 1));
        if (c.NumStrati >= vantor2::TColStrato::MaxStrati)
            throw EMovra("La colonna \"" + nome + "\" ha più di " + std::to_string(vantor2::TColStrato::MaxStrati) +
                         " strati");
        ++c.NumStrati;
        S& x = c.Strati[c.NumStrati];
        x.Nome = l.Testo(SsNome);
        std::size_t k = SsSpessore;
        for (int v : {S::Spessore, S::PesoVolume, S::PesoVolumeSommerso, S::AngoloAttrito, S::Coesione,
                      S::CoesioneNonDrenata, S::ModuloElastico, S::Poisson, S::ModuloTaglio, S::ModuloEdometrico,
                      S::OCR, S::Nspt, S::ResistenzaPunta})
            x.Val[v] = l.Singolo(k++);
        x.Falda = l.Int<int>(SsInFalda) != 0;
        x.Delta = l.Singolo(SsDelta);
        x.Beta = l.Singolo(SsBeta);
        x.Simbolo = l.Int<uint8_t>(SsSimbolo);
        x.ImpostaDescrizione(l.Testo(SsDescrizione));
    }
    if (d.NumColonne < prima.NumColonne)
        throw EMovra("Le colonne stratigrafiche esistenti non si possono eliminare da qui (plinti e pareti vi fanno "
                     "riferimento per numero): la tabella ne ha " + std::to_string(d.NumColonne) + ", il modello " +
                     std::to_string(prima.NumColonne));
    if (d == prima)
        return;  // nothing changed: no operation to undo
    m.ModificaColonneStratigrafiche(d);
}

} // namespace

const std::vector<TVoceFormaDati>& VociFormeDati()
{
    return kVoci;
}

const TVoceFormaDati* FormaDatiDaAzione(const std::string& nomeAzione)
{
    for (const auto& v : kVoci)
        if (nomeAzione == v.Azione)
            return &v;
    return nullptr;
}

std::string AvvisoFormaDati(const nubrel::TInputMovra& m, TFormaDatiStruttura forma)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    switch (forma) {
    case TFormaDatiStruttura::TipiSER:
        return "Le travi SER (Sicilferro) non sono gestite da questo modello: le travi reticolari si definiscono come "
               "travi PREM o TBS.";
    case TFormaDatiStruttura::DatiTipoPiani:
        return d.NumPiani < 1 ? "Il modello non ha ancora piani: si inseriscono con \"Altezze piani\"." : "";
    case TFormaDatiStruttura::Combinazioni:
        return FamiglieValide(m).empty() || m.DatiGenModello.GetAzioniValide().empty()
                   ? "Il modello non ha ancora condizioni di carico da combinare."
                   : "";
    default: return "";
    }
}

TTabellaDati LeggiFormaDati(const nubrel::TInputMovra& m, TFormaDatiStruttura forma, int gruppo)
{
    switch (forma) {
    case TFormaDatiStruttura::Intestazione: return Intestazione(m);
    case TFormaDatiStruttura::Combinazioni: return Combinazioni(m, gruppo);
    case TFormaDatiStruttura::DatiTipoPiani: return DatiTipoPiani(m);
    case TFormaDatiStruttura::TipiTamponamenti: return Tamponamenti(m, gruppo);
    case TFormaDatiStruttura::TipiPREM: return TipiPREM(m);
    case TFormaDatiStruttura::TipiREP_BEAM: return TipiREP(m);
    case TFormaDatiStruttura::TipiPiastre: return TipiPiastre(m, gruppo);
    case TFormaDatiStruttura::Profilati: return Profilati(gruppo);
    case TFormaDatiStruttura::Stratigrafie: return Stratigrafie(m);
    case TFormaDatiStruttura::TipiSezioni: return TipiSezioni(m);
    default: throw EMovra("Questi dati si modificano nel pannello dell'input grafico");
    }
}

void ScriviFormaDati(nubrel::TInputMovra& m, TFormaDatiStruttura forma, const TTabellaDati& t)
{
    ControllaForma(t);
    if (forma == TFormaDatiStruttura::TipiPiastre) {
        ScriviTipiPiastre(m, t);
        return;
    }
    if (forma == TFormaDatiStruttura::Stratigrafie) {
        ScriviStratigrafie(m, t);
        return;
    }
    if (forma == TFormaDatiStruttura::TipiSezioni) {
        ScriviTipiSezioni(m, t);
        return;
    }
    // Every cell is read into a copy of the general data first: a refused
    // value leaves the model as it was, and the change is one operation.
    nubrel::TStrutturaDatiGenerali nuovo = m.DatiGenModello.StrutturaDatiGenerali;
    switch (forma) {
    case TFormaDatiStruttura::Intestazione: ScriviIntestazione(nuovo, t); break;
    case TFormaDatiStruttura::Combinazioni: ScriviCombinazioni(m, nuovo, t); break;
    case TFormaDatiStruttura::DatiTipoPiani: ScriviDatiTipoPiani(nuovo, t); break;
    case TFormaDatiStruttura::TipiTamponamenti: ScriviTamponamenti(nuovo, t); break;
    case TFormaDatiStruttura::TipiPREM: ScriviTipiPREM(nuovo, t); break;
    case TFormaDatiStruttura::TipiREP_BEAM: ScriviTipiREP(nuovo, t); break;
    default: throw EMovra("La tabella \"" + t.Titolo + "\" non si modifica da qui");
    }
    if (nuovo == m.DatiGenModello.StrutturaDatiGenerali)
        return; // nothing changed: no operation to undo, the results stay current
    if (forma == TFormaDatiStruttura::Intestazione) {
        m.ModificaIntestazione(nuovo.Intestazione);
        return;
    }
    m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d = std::move(nuovo); });
}

std::string TestoNumero(double v, bool singolaPrecisione)
{
    if (!std::isfinite(v))
        return v > 0 ? "inf" : (v < 0 ? "-inf" : "nan");
    if (v == 0)
        return "0";
    // Plain decimals in the range of engineering values ("1000000", not
    // "1e+06"); the shortest text either way.
    const double a = std::abs(v);
    const bool fisso = a >= 1e-5 && a < 1e12;
    char b[128];
    const auto r = singolaPrecisione
                       ? (fisso ? std::to_chars(b, b + sizeof b, static_cast<float>(v), std::chars_format::fixed)
                                : std::to_chars(b, b + sizeof b, static_cast<float>(v)))
                       : (fisso ? std::to_chars(b, b + sizeof b, v, std::chars_format::fixed) : std::to_chars(b, b + sizeof b, v));
    return std::string(b, r.ptr);
}

} // namespace movra
