/*
 * Keeps one record of drawing preferences in memory, moves it to and from two binary files, and
 * answers lookups in the fixed layer table. A single field walk, CampiFile, is run with Scrittore
 * to build the user-wide image and with Lettore to parse it, and the version number ahead of the
 * fields decides which of them are present. A load first resets the record to defaults, so
 * whatever a file lacks already has a value. The small project file holds only its version and two
 * flags and is handled apart from the walk. Lookups by layer number use the built-in table, while
 * the exchange by name works on the record's own layers, which the user may have changed.
 */
#include "checkdata/drawing/UGestioneDatiLayer.h"

#include <cstring>
#include <limits>
#include <system_error>

#include "platform/vantor/Codifica.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace checkdata {

namespace fs = std::filesystem;

namespace {

// Layer names are padded with blanks in the files and the table.
std::string Rifila(std::string_view s) { return vantor::Rifila(s, " "); }

// Width of a layer name in single-byte characters. A stored name takes 41 bytes, the length byte
// included, so changing this value shifts everything after the first layer.
constexpr std::size_t kByteNomeLivello = 40;

// Every field of the user-wide file in its order, with the version from
// which it is present. One walk serves the reading and the writing, so that
// the two can never disagree on an offset.
template <class Campo>
void CampiFile(TPreferenzeGraficizzazione& p, Campo&& c)
{
    // The order of these lines is the byte layout, so moving one misreads existing files. A new
    // field needs its first version here and a higher kVersionePreferenzeGraficizzazione, or files
    // already written would be read as if they held it.
    c(0, p.Telai_Scala);
    c(0, p.Telai_NumRighe);
    c(0, p.Telai_PercTesto);
    c(0, p.VisSezioniTravi);
    c(0, p.VisSezioniInCampata);
    c(0, p.FattIngrSezTelai);
    c(0, p.QuotePilSupAllineati);
    c(0, p.VisCodiceSezione);
    c(0, p.NumTotaleStaffe);
    c(0, p.UsaFiloFissoAsteAggiunte);
    c(0, p.VisRighePosizioniFerri);
    c(0, p.AmmorsamentiMonconi);
    c(0, p.LungAmmorsamentoMonconi);
    c.ByteVecchi(); // one byte in version 11, two in version 12, dropped since
    c(14, p.TelSpezzaSeDyMax);
    c(0, p.Pilastrate_Scala);
    c(0, p.Pilastrate_NumRighe);
    c(0, p.Pilastrate_PercTesto);
    c(0, p.FattIngrSezPil);
    c(0, p.SeparaFerriRichiamoPil);
    c(0, p.AmmorsAncIntermPil);
    // Example: in a version 8 file the byte after AmmorsAncIntermPil already belongs to
    // Plinti_Scala, since this field and the next are skipped and keep their defaults.
    c(9, p.DisegnaNodo);
    c(19, p.DiamDiversiFerriRichiamo);
    c(0, p.Plinti_Scala);
    c(0, p.Plinti_NumRighe);
    c(0, p.Pali_Scala);
    c(0, p.Pali_NumRighe);
    c(0, p.ArchiTravi_Scala);
    c(0, p.ArchiTravi_NumRighe);
    c(0, p.DistinteFerri_Scala);
    c(0, p.DistinteFerri_NumRighe);
    c(0, p.Pareti_Scala);
    c(0, p.Pareti_NumRighe);
    c(0, p.Pareti_PercTesto);
    c(0, p.Solai_Scala);
    c(0, p.Solai_NumRighe);
    c(0, p.Carpenterie_Scala);
    c(0, p.Carpenterie_NumRighe);
    c(2, p.Balconi_Scala);
    c(2, p.Balconi_NumRighe);
    c(5, p.FRPTravi_Scala);
    c(5, p.FRPTravi_NumRighe);
    c(5, p.FRPPilastri_Scala);
    c(5, p.FRPPilastri_NumRighe);
    c(6, p.TraviAccoppiamento_Scala);
    c(6, p.TraviAccoppiamento_NumRighe);
    c(6, p.PaDissipative_Scala);
    c(6, p.PaDissipative_NumRighe);
    c(6, p.Consolidamenti_Scala);
    c(6, p.Consolidamenti_NumRighe);
    c(0, p.CambioFoglioPerPiano);
    c(0, p.PosizioneIntestazione);
    c(0, p.VersioneCad);
    c(0, p.LarghezzaFoglio);
    c(0, p.AltezzaFoglio);
    c(0, p.MargineSx);
    c(0, p.MargineDx);
    c(0, p.MargineSup);
    c(0, p.MargineInf);
    c(0, p.ScalaSeNonEntra);
    c(0, p.StampaIntestazione);
    c(0, p.ScalaReale);
    c(0, p.CalcoloAutomaticoRighe);
    c(0, p.AnteprimaFoglio);
    c(0, p.MarcatoriPiegatura);
    c(0, p.ImpaginaPerPiano);
    c.Stringa(0, p.NomeStampante, 255);
    c.Stringa(0, p.NomeFoglio, 100);
    c(0, p.Orientamento);
    c(3, p.BalconiAgganciatiATrave);
    c(4, p.IntestazioneInTuttiIFogli);
    c(8, p.AmmorsAncIntermPareti);
    c(10, p.LungCommercialeBarre);
    c(10, p.AncoraggioInFondazione);
    c(10, p.SeparaFerriRichiamoPareti);
    c(15, p.ArmaturaConsolidamentoTravi);
    c(15, p.ArmaturaConsolidamentoPilastri);
    // Place and version are independent: this field precedes the layers although they date from
    // version 16. A version 18 file goes straight from ArmaturaConsolidamentoPilastri to the layer
    // block.
    c(20, p.Tbs1FondiMonconiInferiori);
    c.Livelli(16, p);
    c(18, p.AncoraggioElemInferiore);
    c(21, p.EstendiIntradossoFondazione);
}

// One layer takes 41 + 4 + 4 = 49 bytes. The 98 layers with their format and count make 98 · 49 +
// 8 = 4810 of the file's 5335 bytes.
void ScriviLivello(vantor::TFlusso& s, const TPreferenzeGraficizzazioneLivDat& l)
{
    s.ScriviShortString(l.Nome, static_cast<int>(kByteNomeLivello));
    s.ScriviInteger(l.Col);
    s.ScriviSingle(l.Spe);
}

// Writing side of the walk. It ignores the version arguments because the newest layout, with every
// field, is what gets written; the parameters are there to match the calls Lettore receives.
struct Scrittore {
    vantor::TFlusso& s;
    void operator()(int, int32_t& v) { s.ScriviInteger(v); }
    void operator()(int, uint8_t& v) { s.ScriviByte(v); }
    void operator()(int, bool& v) { s.ScriviBoolean(v); }
    void operator()(int, float& v) { s.ScriviSingle(v); }
    // The current layout no longer has these bytes, so nothing is written in their place.
    void ByteVecchi() {}
    void Stringa(int, std::string& v, int n) { s.ScriviShortString(v, n); }
    void Livelli(int, TPreferenzeGraficizzazione& p)
    {
        s.ScriviInteger(p.FormatoLivelli);
        s.ScriviInteger(kNumLivelliDisegno);
        for (const auto& l : p.Livelli) ScriviLivello(s, l);
    }
};

// Reading side of the walk. A field newer than the file consumes no bytes and leaves its variable
// alone, which is why the record must hold defaults before the walk starts.
struct Lettore {
    vantor::TFlusso& s;
    int32_t versione;
    template <class T>
    void Leggi(int da, T& v, T (vantor::TFlusso::*f)())
    {
        if (versione >= da) v = (s.*f)();
    }
    void operator()(int da, int32_t& v) { Leggi(da, v, &vantor::TFlusso::LeggiInteger); }
    void operator()(int da, uint8_t& v) { Leggi(da, v, &vantor::TFlusso::LeggiByte); }
    void operator()(int da, bool& v) { Leggi(da, v, &vantor::TFlusso::LeggiBoolean); }
    void operator()(int da, float& v) { Leggi(da, v, &vantor::TFlusso::LeggiSingle); }
    void ByteVecchi()
    {
        // These bytes are read only to move past them: 11 - 10 = 1 byte, 12 - 10 = 2. Without
        // this, every later field of such files would be shifted.
        if (versione == 11 || versione == 12) {
            uint8_t b[2];
            s.LeggiBytes(b, static_cast<std::size_t>(versione - 10));
        }
    }
    void Stringa(int da, std::string& v, int n)
    {
        if (versione >= da) v = s.LeggiShortString(n);
    }
    void Livelli(int da, TPreferenzeGraficizzazione& p)
    {
        if (versione < da) return;
        const int32_t formato = s.LeggiInteger();
        if (formato != 1 && formato != 2) return;
        // The count is bounded by the bytes that remain: a damaged count
        // reads what is there and then stops like any short file.
        const int32_t n = s.LeggiInteger();
        if (n < 0) throw vantor::EFileDanneggiato("numero di livelli negativo");
        for (int32_t i = 0; i < n; ++i) {
            TPreferenzeGraficizzazioneLivDat l;
            l.Nome = s.LeggiShortString(static_cast<int>(kByteNomeLivello));
            l.Col = s.LeggiInteger();
            l.Spe = s.LeggiSingle();
            // Entries are matched by name, so the file may list layers in another order or number.
            // A name not in the record is read and dropped, and a layer absent from the file keeps
            // its preset. The comparison is exact, blanks and case included.
            for (auto& e : p.Livelli)
                if (e.Nome == l.Nome) {
                    e = l;
                    break;
                }
        }
    }
};

} // namespace

std::string NomeLivelloDisegno(int livello)
{
    return Rifila(DatiLivelloDisegno(livello).Nome);
}

// Goes through the int overload so that an enum value cast from a number beyond the table meets
// the same range check.
std::string NomeLivelloDisegno(TGestDatLayer livello) { return NomeLivelloDisegno(static_cast<int>(livello)); }

// Returns the built-in entry, not the preferences' one: a colour or weight edited by the user does
// not show here. The reference is to a constant table and stays valid.
const TGDL_DatiLiv& DatiLivelloDisegno(int livello)
{
    if (livello < 0 || livello >= kNumLivelliDisegno)
        throw vantor::ERangeError("livello di disegno " + std::to_string(livello) +
                                  " fuori dalla tabella dei livelli (0.." + std::to_string(kNumLivelliDisegno - 1) + ")");
    return LivelliPredefiniti[static_cast<std::size_t>(livello)];
}

// Without this call the layers would have empty names, and neither the file reading nor the
// exchange by name could find any of them.
TPreferenzeGraficizzazione::TPreferenzeGraficizzazione() { ImpostaLivelliPredefiniti(*this); }

// Built with defaults at the first call and shared from then on; no file is read until
// LeggiPreferenzeGraficizzazione is called on it.
TPreferenzeGraficizzazione& PreferenzeGraficizzazione()
{
    static TPreferenzeGraficizzazione p;
    return p;
}

void ImpostaLivelliPredefiniti(TPreferenzeGraficizzazione& Pref)
{
    for (int i = 0; i < kNumLivelliDisegno; ++i) {
        const auto& d = LivelliPredefiniti[static_cast<std::size_t>(i)];
        // The cut is made on the single-byte form because the file's limit counts those bytes;
        // cutting the UTF-8 text could split an accented letter. The name kept in memory is thus
        // the one that a saved file gives back for matching.
        std::string nome = vantor::AnsiToUtf8(vantor::Utf8ToAnsi(d.Nome).substr(0, kByteNomeLivello));
        Pref.Livelli[static_cast<std::size_t>(i)] = {nome, d.Colore, d.Spessore};
    }
}

void ImpostaPreferenzeGraficizzazionePredefinite(TPreferenzeGraficizzazione& Pref)
{
    // The constructor also resets the layers, so they are set aside and put back: this call
    // restores everything except the layer table.
    const auto livelli = Pref.Livelli;
    Pref = TPreferenzeGraficizzazione();
    Pref.Livelli = livelli;
}

std::string ImmaginePreferenzeGraficizzazione(const TPreferenzeGraficizzazione& Pref)
{
    vantor::TFlussoMemoria s;
    // The walk takes a mutable record because the reader fills it, hence a working copy for the
    // constant argument.
    TPreferenzeGraficizzazione p = Pref;
    s.ScriviInteger(kVersionePreferenzeGraficizzazione);
    CampiFile(p, Scrittore{s});
    return std::string(s.Dati().begin(), s.Dati().end());
}

TEsitoPreferenzeGraficizzazione LeggiPreferenzeGraficizzazione(TPreferenzeGraficizzazione& Pref,
                                                               const fs::path& cartellaUtente, const std::string& Base)
{
    TEsitoPreferenzeGraficizzazione esito;
    ImpostaLivelliPredefiniti(Pref);
    // This call leaves the layers as they are, so the full reset needs the one above as well.
    ImpostaPreferenzeGraficizzazionePredefinite(Pref);
    const fs::path file = cartellaUtente / kFilePreferenzeGraficizzazione;
    std::error_code ec;
    if (fs::exists(file, ec)) {
        vantor::TFlussoMemoria s;
        // Separates a file that could not be loaded from one that loaded but ends early or is
        // damaged, each with its own message.
        bool caricato = false;
        try {
            s.CaricaDaFile(file);
            caricato = true;
        } catch (const vantor::EMovra& e) {
            esito.messaggio = "Impossibile leggere il file delle preferenze di graficizzazione \"" + file.string() +
                              "\" (" + e.what() + "): si usano le preferenze predefinite.";
        }
        if (caricato) {
            try {
                const int32_t versione = s.LeggiInteger();
                CampiFile(Pref, Lettore{s, versione});
                // Versions 10 to 16 do store these two flags, but their values are overridden: a
                // version 12 file holding false still ends with true.
                if (versione < 17) {
                    Pref.AncoraggioInFondazione = true;
                    Pref.SeparaFerriRichiamoPareti = true;
                }
                // Files below these versions lack the two fields, so the lines repeat the present
                // defaults; they would matter if a default became true.
                if (versione < 20) Pref.Tbs1FondiMonconiInferiori = false;
                if (versione < 21) Pref.EstendiIntradossoFondazione = false;
                // Reached only after the whole walk, so the flag stays false for a missing,
                // unreadable or truncated file.
                esito.fileUtenteLetto = true;
            } catch (const vantor::EMovra&) {
                // What was read before the end stays; the rest keeps its default.
                esito.messaggio = "Il file delle preferenze di graficizzazione \"" + file.string() +
                                  "\" è incompleto o danneggiato: i dati mancanti assumono i valori predefiniti.";
            }
        }
    }
    if (!Base.empty()) {
        const fs::path progetto = Base + kSuffissoPreferenzeProgetto;
        if (fs::exists(progetto, ec)) {
            try {
                vantor::TFlussoMemoria s;
                s.CaricaDaFile(progetto);
                (void)s.LeggiInteger();
                // Both flags are read before either is assigned, so a file that ends after the
                // first changes neither. The integer skipped above is the version, which is not
                // checked.
                const bool fondazione = s.LeggiBoolean();
                const bool elevazione = s.LeggiBoolean();
                Pref.TraviOrtogonaliFondazione = fondazione;
                Pref.TraviOrtogonaliElevazione = elevazione;
            } catch (const vantor::EMovra&) {
                // Problems with both files are joined into one text, so the user sees a single
                // dialog.
                if (!esito.messaggio.empty()) esito.messaggio += "\n";
                esito.messaggio += "Il file delle preferenze di graficizzazione del progetto \"" + progetto.string() +
                                   "\" è danneggiato: le travi ortogonali non sono considerate.";
            }
        }
    }
    // Whatever version was read, the record now describes the current layout. The project file is
    // later saved with this number, and the layer format written is this one.
    Pref.Versione = kVersionePreferenzeGraficizzazione;
    Pref.FormatoLivelli = 2;
    if (!esito.messaggio.empty()) vantor::dialoghi().Messaggio(esito.messaggio, vantor::TTipoMessaggio::Avviso);
    return esito;
}

void SalvaPreferenzeGraficizzazione(const TPreferenzeGraficizzazione& Pref, const fs::path& cartellaUtente,
                                    const std::string& Base)
{
    std::error_code ec;
    fs::create_directories(cartellaUtente, ec);
    const std::string dati = ImmaginePreferenzeGraficizzazione(Pref);
    vantor::SalvaFileSicuro(cartellaUtente / kFilePreferenzeGraficizzazione, dati.data(), dati.size());
    if (!Base.empty()) {
        vantor::TFlussoMemoria s;
        s.ScriviInteger(Pref.Versione);
        s.ScriviBoolean(Pref.TraviOrtogonaliFondazione);
        s.ScriviBoolean(Pref.TraviOrtogonaliElevazione);
        // The suffix is appended to the text of Base, not joined as a folder: "lavori/casa" gives
        // "lavori/casa.Preferenze_Graficizzazione".
        s.SalvaSuFile(Base + kSuffissoPreferenzeProgetto);
    }
}

// With Leggi the layer's values go out to the caller, otherwise the caller's go into the record.
// The first layer with that name is used; an unknown name changes nothing and gives no error. Nome
// must come without padding, as only the record's side is trimmed.
void ScambiaDatiLivelloPerNome(TPreferenzeGraficizzazione& Pref, bool Leggi, const std::string& Nome,
                               float& Spessore, int16_t& Colore)
{
    for (auto& l : Pref.Livelli) {
        if (Rifila(l.Nome) != Nome) continue;
        if (Leggi) {
            // Checked before the cast, which would otherwise turn 70000 into 4464. On the error
            // neither output has been touched.
            if (l.Col < std::numeric_limits<int16_t>::min() || l.Col > std::numeric_limits<int16_t>::max())
                vantor::LanciaRangeError(l.Col, std::numeric_limits<int16_t>::min(),
                                         std::numeric_limits<int16_t>::max());
            Colore = static_cast<int16_t>(l.Col);
            // The record holds millimetres and the caller hundredths: 0.4 mm goes out as 40, and
            // 40 comes back as 0.4.
            Spessore = l.Spe * 100.0f;
        } else {
            l.Col = Colore;
            l.Spe = Spessore / 100.0f;
        }
        return;
    }
}

} // namespace checkdata
