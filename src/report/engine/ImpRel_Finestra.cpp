// The data the report settings window keeps besides the settings record:
// the result files found, the combinations printed per limit state, the
// picture marks of the paragraph tree and the geotechnical report settings
// with the foundation plans. No Qt here: the window only shows them.
#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Grafica.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/ImpRel_Finestra.h"
#include "report/engine/URelazioneProcedureComuni.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace fs = std::filesystem;

namespace report {

// Filled by whoever calls RilevaFileRisultati, which returns its findings by value and does not
// touch this global itself.
TFileRisultati FileRisultatiPresenti;
// Outer index is the limit state's c, inner index the combination counted from 0, value 1 printed
// and 0 left out. It stays empty until Set first sizes it, and CombinazioneStampata takes an
// absent set or entry as printed.
std::vector<std::vector<uint8_t>> CombinazioniStampate;
std::array<uint8_t, NumStatiLimiteStampa> StatiLimiteStampati{};
// One mark per node of the paragraph tree, by node position. ScriviImpImm and LeggiImpImm keep the
// array on disk in this order, so a change in the number or order of nodes shifts the meaning of
// saved marks.
std::array<int32_t, NumStatiImmagini> StatoImmaginiParagrafi{};
// The one shared record of geotechnical settings. AllegaImmaginePianta and EliminaImmaginePianta
// change it in place, and TestoPremessaGeotecnica reads the geologist's name from it, while the
// file and default functions work on a record handed to them or returned.
TImpRelGeo ImpRelGeo;

// ---------------------------------------------------------------------------
// Result files

TFileRisultati RilevaFileRisultati(const std::string& nomeFileTmp)
{
    TFileRisultati r;
    // Without a stem the checks would look for files named just ".Campate" and so on in the
    // current folder, so an empty name returns the default record at once.
    if (nomeFileTmp.empty())
        return r;
    // A result counts as present when a regular file of that suffix exists and is not empty. The
    // error_code overloads keep a missing or unreadable path from throwing.
    auto c = [&](const char* suffisso) {
        std::error_code ec;
        return fs::is_regular_file(nomeFileTmp + suffisso, ec) && fs::file_size(nomeFileTmp + suffisso, ec) > 0;
    };
    r.Campate = c(".Campate");
    r.Colonne = c(".Colonne");
    r.NodiStru = c(".NodiStru");
    r.Pareti = c(".Pareti");
    r.Plinti = c(".Plinti");
    r.SolaiTC = c(".SolaiTC");
    r.Balconi = c(".Balconi");
    r.Platee = c(".Platee");
    r.Tamponamenti = c(".Tamponamenti");
    return r;
}

// ---------------------------------------------------------------------------
// Combinations printed per limit state

const std::array<TStatoLimiteStampa, NumStatiLimiteStampa>& StatiLimiteStampa()
{
    // One row for each limit state of the window. The first number follows the row order, 0 to 6,
    // while the third uses a different numbering (0, 8, 1, 9, 2, 3, 4), so the two cannot be
    // swapped. CombinazioneStampata searches these rows to go from one to the other.
    static const std::array<TStatoLimiteStampa, NumStatiLimiteStampa> t = {{
        {0, "SLV", 0, "SLV/SLC", "ChB_SLV", "CheckListBox1", {"ToolButton26", "ToolButton27", "ToolButton28"}},
        {1, "SLC", 8, "SLV/SLC", "ChB_SLC", "CheckListBox2", {"ToolButton23", "ToolButton24", "ToolButton25"}},
        {2, "SLD", 1, "SLD/SLO", "ChB_SLD", "CheckListBox3", {"ToolButton15", "ToolButton18", "ToolButton22"}},
        {3, "SLO", 9, "SLD/SLO", "ChB_SLO", "CheckListBox4", {"ToolButton6", "ToolButton13", "ToolButton14"}},
        {4, "SLE - Caratteristiche", 2, "SLE    ", "ChB_SLEC", "CheckListBox5",
         {"ToolButton29", "ToolButton30", "ToolButton31"}},
        {5, "SLE - Frequenti", 3, "SLE    ", "ChB_SLEF", "CheckListBox6", {"ToolButton32", "ToolButton33", "ToolButton34"}},
        {6, "SLE - Quasi Permanenti", 4, "SLE    ", "ChB_SLEP", "CheckListBox7",
         {"ToolButton35", "ToolButton36", "ToolButton37"}},
    }};
    return t;
}

namespace {

bool SetValido(int c) { return c >= 0 && c < NumStatiLimiteStampa; }

// Gives access to one set and sizes the outer vector on first use, so callers need no set-up call.
// The new inner sets are empty until RiempiCombinazioniStatoLimite fills them. An index out of
// range gives nullptr, and the pointer holds only as long as CombinazioniStampate is not resized
// or replaced.
std::vector<uint8_t>* Set(int c)
{
    if (!SetValido(c))
        return nullptr;
    if (CombinazioniStampate.size() < NumStatiLimiteStampa)
        CombinazioniStampate.resize(NumStatiLimiteStampa);
    return &CombinazioniStampate[static_cast<std::size_t>(c)];
}

} // namespace

// Only switches a state on; an index out of range is ignored. The sets of combinations are left as
// they are.
void AttivaStatoLimite(int c)
{
    if (SetValido(c))
        StatiLimiteStampati[static_cast<std::size_t>(c)] = 1;
}

// Returns the captions for the list and at the same time rebuilds set c, so the positions in both
// agree. c picks the set to fill, s is the number the model uses to count its combinations. An
// invalid c gives an empty list and changes nothing.
std::vector<std::string> RiempiCombinazioniStatoLimite(const nubrel::TInputMovra& m, int c, int s)
{
    std::vector<std::string> voci;
    auto* v = Set(c);
    if (!v)
        return voci;
    const auto& dg = m.DatiGenModello;
    // A negative count is taken as zero; cast to size_t in the assign below it would otherwise ask
    // for a huge vector.
    const int f = std::max(0, dg.GetNumCombinazioniFisse(s));
    const int u = std::max(0, dg.getNumCombinazioniUtente(s));
    // All combinations start as printed, and a choice made earlier for this set is lost. Fixed
    // ones come first, then the user's: with 3 fixed and 2 user combinations the set has 5 entries
    // and "Comb. U1" sits at index 3.
    v->assign(static_cast<std::size_t>(f + u), 1);
    for (int i = 1; i <= f; ++i)
        voci.push_back("Comb. " + std::to_string(i));
    for (int i = 1; i <= u; ++i)
        voci.push_back("Comb. U" + std::to_string(i));
    return voci;
}

void SelezionaTutti(int c)
{
    if (auto* v = Set(c))
        std::fill(v->begin(), v->end(), uint8_t{1});
}

void DeselezionaTutti(int c)
{
    if (auto* v = Set(c))
        std::fill(v->begin(), v->end(), uint8_t{0});
}

// A nonzero value counts as selected, so an entry other than 0 or 1 also comes back to 0.
void InvertiSelezione(int c)
{
    if (auto* v = Set(c))
        for (auto& b : *v)
            b = b != 0 ? 0 : 1;
}

// i counts from 0, unlike the j of CombinazioneStampata. A wrong set or position throws here,
// where the functions acting on a whole set ignore a wrong index; on a set not yet filled every i
// is out of range.
void ImpostaCombinazioneStampata(int c, int i, bool stampata)
{
    auto* v = Set(c);
    if (!v || i < 0 || i >= static_cast<int>(v->size()))
        throw vantor::ERangeError("combinazione " + std::to_string(i) + " dell'insieme " + std::to_string(c));
    (*v)[static_cast<std::size_t>(i)] = stampata ? 1 : 0;
}

// Tells whether combination j, counted from 1, of the state numbered s is to be printed. It finds
// the row with that s and uses its c to pick the set. Whatever has no recorded choice is printed:
// an s not in the table, a set never created, or a j outside it.
bool CombinazioneStampata(int s, int j)
{
    for (const auto& t : StatiLimiteStampa()) {
        if (t.s != s)
            continue;
        if (CombinazioniStampate.size() <= static_cast<std::size_t>(t.c))
            return true;
        const auto& v = CombinazioniStampate[static_cast<std::size_t>(t.c)];
        if (j < 1 || j > static_cast<int>(v.size()))
            return true;
        // j counts from 1 and the set from 0: with 3 fixed combinations, j = 4 reads index 3, the
        // first user combination.
        return v[static_cast<std::size_t>(j - 1)] != 0;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Picture marks

fs::path NomeFileImpImm() { return fs::path(PathArchTmpRel) / "Archivio.mvq.impImm"; }

// The file is the bare sequence of marks with no header or count, so the reader can check it only
// by its length. It is composed in memory first and written in one call.
void ScriviImpImm(const fs::path& file)
{
    vantor::TFlussoMemoria m;
    for (int32_t v : StatoImmaginiParagrafi)
        m.ScriviInteger(v);
    vantor::SalvaFileSicuro(file, m.Dati().data(), m.Dati().size());
}

void LeggiImpImm(const fs::path& file)
{
    vantor::TFlussoMemoria m;
    m.CaricaDaFile(file);
    // Only a file too short is refused, at 4 bytes a mark; bytes beyond the last mark are ignored.
    if (m.Dimensione() < static_cast<int64_t>(NumStatiImmagini * 4))
        throw vantor::EMovra("File delle immagini della relazione non valido: \"" + file.string() + "\"");
    // Read into a local array and copied at the end, so a failure half way leaves the current
    // marks untouched.
    std::array<int32_t, NumStatiImmagini> t{};
    for (auto& v : t)
        v = m.LeggiInteger();
    StatoImmaginiParagrafi = t;
}

// Returns one mark per tree node, in tree order, with -1 for a node without one. Nothing is
// changed here: the caller applies the result to the tree.
std::vector<int> ColoraAlberoImmagini()
{
    const auto& voci = AlberoParagrafi.Voci();
    std::vector<int> marche(voci.size(), -1);
    for (std::size_t i = 0; i < voci.size(); ++i) {
        // The tree may have no more nodes than there are marks. Throwing here keeps the read of
        // StatoImmaginiParagrafi below inside the array.
        if (i >= static_cast<std::size_t>(NumStatiImmagini))
            throw vantor::ERangeError("nodo " + std::to_string(i) + " dell'albero delle immagini");
        if (voci[i].marca == 11 || voci[i].marca == 13)
            marche[i] = voci[i].marca;
        // Tested after the node's own mark so that it wins: a node marked 11 that has pictures
        // assigned comes out as MarcaImmaginiAssegnate.
        if (StatoImmaginiParagrafi[i] == MarcaImmaginiAssegnate)
            marche[i] = MarcaImmaginiAssegnate;
    }
    return marche;
}

// Lists the names, without folder, of the bitmaps in the paragraph's folder. A folder that does
// not exist simply means no pictures. EliminaImmagineParagrafo uses this same list to decide which
// names it accepts.
std::vector<std::string> ImmaginiParagrafo(int id)
{
    std::vector<std::string> nomi;
    std::error_code ec;
    const fs::path dir = CartellaImmaginiParagrafo(id);
    if (!fs::is_directory(dir, ec))
        return nomi;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        std::string est = e.path().extension().string();
        // The extension is compared in lower case, so "A.BMP" is listed too. The unsigned char
        // parameter matters: tolower is undefined for the negative values a plain char can hold.
        std::transform(est.begin(), est.end(), est.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        if (est == ".bmp" && e.is_regular_file(ec))
            nomi.push_back(e.path().filename().string());
    }
    // directory_iterator gives no fixed order; sorting keeps the list the same from one call to
    // the next.
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

// Copies the bitmap into the paragraph's folder, creating it if needed. A picture already there
// under the same name is replaced.
void AggiungiImmagineParagrafo(int id, const fs::path& bitmap)
{
    // Refused before it is copied: the report would stop at a damaged picture.
    CaricaBmp(bitmap);
    std::error_code ec;
    const fs::path dir = CartellaImmaginiParagrafo(id);
    // The error is not looked at here: if the folder could not be made, the copy below fails and
    // reports it.
    fs::create_directories(dir, ec);
    fs::path dest = dir / bitmap.filename();
    std::string est = dest.extension().string();
    std::transform(est.begin(), est.end(), est.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    // ImmaginiParagrafo lists only .bmp files, so a bitmap with another extension is renamed or it
    // would never appear: "pianta.dib" is stored as "pianta.bmp". An upper-case ".BMP" is kept as
    // it is.
    if (est != ".bmp")
        dest.replace_extension(".bmp");
    fs::copy_file(bitmap, dest, fs::copy_options::overwrite_existing, ec);
    if (ec)
        throw vantor::EErroreIO("Impossibile copiare l'immagine \"" + bitmap.filename().string() + "\" nella cartella \"" +
                                dir.string() + "\"");
}

void EliminaImmagineParagrafo(int id, const std::string& nome)
{
    const auto nomi = ImmaginiParagrafo(id);
    // Only a name of the list: nothing outside the paragraph's folder.
    if (std::find(nomi.begin(), nomi.end(), nome) == nomi.end())
        throw vantor::ERangeError("immagine \"" + nome + "\"");
    std::error_code ec;
    // A file that vanished after the list was read is no error: remove then returns false with ec
    // clear, and the result is the one wanted.
    fs::remove(CartellaImmaginiParagrafo(id) / nome, ec);
    if (ec)
        throw vantor::EErroreIO("Impossibile eliminare l'immagine \"" + nome + "\"");
}

// ---------------------------------------------------------------------------
// Geotechnical settings

fs::path NomeFileImpGeo() { return fs::path(NomeFileTmpRel + ".impGeo"); }

namespace {

// Layout of a list: the count, then each line as a short string of at most 255 characters.
// LeggiRighe must mirror it exactly.
void ScriviRighe(vantor::TFlusso& f, const std::vector<std::string>& v)
{
    f.ScriviInteger(static_cast<int32_t>(v.size()));
    for (const auto& s : v)
        f.ScriviShortString(s, 255);
}

std::vector<std::string> LeggiRighe(vantor::TFlusso& f)
{
    const int32_t n = f.LeggiConteggio(256);
    std::vector<std::string> v;
    v.reserve(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        v.push_back(f.LeggiShortString(255));
    return v;
}

} // namespace

// The order of the fields is the file format: flag, plan stems, plan names, geologist's name, then
// the five texts. There are no tags, so a field moved or added here must be moved or added in
// LeggiImpGeoFile as well.
void ScriviImpGeoFile(const TImpRelGeo& g, const fs::path& file)
{
    vantor::TFlussoMemoria m;
    m.ScriviBoolean(g.modFile);
    ScriviRighe(m, g.sPiano);
    ScriviRighe(m, g.nomePiano);
    m.ScriviShortString(g.nomeGeo, 255);
    for (const auto* v : {&g.descrOpera, &g.problGeo, &g.descrProgGeo, &g.sceltaTipFond, &g.ipot_Assunte})
        ScriviRighe(m, *v);
    vantor::SalvaFileSicuro(file, m.Dati().data(), m.Dati().size());
}

// Returns a complete record or throws; the shared ImpRelGeo is not touched, so a bad file cannot
// leave it half read.
TImpRelGeo LeggiImpGeoFile(const fs::path& file)
{
    vantor::TFlussoMemoria m;
    // Kept outside the try so that a failure to load the file is reported in its own words and not
    // as a damaged file.
    m.CaricaDaFile(file);
    TImpRelGeo g;
    try {
        g.modFile = m.LeggiBoolean();
        g.sPiano = LeggiRighe(m);
        g.nomePiano = LeggiRighe(m);
        g.nomeGeo = m.LeggiShortString(255);
        for (auto* v : {&g.descrOpera, &g.problGeo, &g.descrProgGeo, &g.sceltaTipFond, &g.ipot_Assunte})
            *v = LeggiRighe(m);
    } catch (const vantor::EMovra&) {
        throw vantor::EMovra("Il file delle impostazioni geotecniche \"" + file.filename().string() +
                             "\" è danneggiato o non è un file di impostazioni");
    }
    // Plan names and stems always go in pairs.
    if (g.sPiano.size() != g.nomePiano.size())
        throw vantor::EMovra("Il file delle impostazioni geotecniche \"" + file.filename().string() +
                             "\" è danneggiato o non è un file di impostazioni");
    return g;
}

// Turns edited text into stored lines, one per row of the text. TestoImpGeo is the reverse: "a\nb"
// becomes "a", "b", "" and comes back as "a\nb".
std::vector<std::string> RigheImpGeo(const std::string& testo)
{
    std::vector<std::string> v;
    std::size_t i = 0;
    if (!testo.empty())
        while (true) {
            const std::size_t j = testo.find('\n', i);
            std::string riga = testo.substr(i, j == std::string::npos ? std::string::npos : j - i);
            // Text with Windows line ends leaves a carriage return at the end of each row once
            // split at the newline.
            if (!riga.empty() && riga.back() == '\r')
                riga.pop_back();
            // The cut to 255 is made on the ANSI form, since that is the limit of the stored
            // string; cutting the UTF-8 bytes could split an accented letter and would count it
            // twice.
            v.push_back(vantor::AnsiToUtf8(vantor::Utf8ToAnsi(riga).substr(0, 255)));
            if (j == std::string::npos)
                break;
            i = j + 1;
        }
    // The list ends with an empty line, which TestoImpGeo drops again. Even an empty text
    // therefore gives one element.
    v.emplace_back();
    return v;
}

std::vector<std::string> RigheImpGeoDaParagrafi(const std::vector<std::string>& paragrafi)
{
    // An element holds 255 characters: a longer paragraph is split at its
    // blanks into pieces that run on into the next element (each but the
    // last led by a blank, the one before the last ending with the blank
    // that parts it from the last).
    std::vector<std::string> v;
    for (const auto& p : paragrafi) {
        // Lengths are measured in ANSI, where an accented letter is one character, and each
        // finished element goes back to UTF-8.
        std::string resto = vantor::Utf8ToAnsi(p);
        std::vector<std::string> pezzi;
        // A rest of up to 252 characters goes out whole. A paragraph of 300 characters whose last
        // blank up to position 251 is at 240 gives a piece of 240, drops that blank and leaves 59;
        // stored, the elements are 242 characters (a blank on both sides) and 59.
        while (resto.size() > 252) {
            std::size_t k = resto.rfind(' ', 251);
            // With no blank to cut at, or just one at the very start, which would give an empty
            // piece, the cut falls at 251. A piece thus has at most 251 characters, 253 with the
            // two blanks added below, still within 255.
            if (k == std::string::npos || k == 0)
                k = 251;
            pezzi.push_back(resto.substr(0, k));
            // The blank at the cut is dropped because the elements get their own blanks below;
            // after a forced cut inside a word no character may be lost, so nothing extra is
            // erased.
            resto.erase(0, resto[k] == ' ' ? k + 1 : k);
        }
        pezzi.push_back(resto);
        for (std::size_t i = 0; i < pezzi.size(); ++i) {
            std::string e = pezzi[i];
            if (i + 1 < pezzi.size())
                e = " " + e + (i + 2 == pezzi.size() ? " " : "");
            v.push_back(vantor::AnsiToUtf8(e));
        }
    }
    v.emplace_back();
    return v;
}

std::string TestoImpGeo(const std::vector<std::string>& righe)
{
    std::string t;
    // The last element is the closing empty line and is left out. Written as i + 1 < size, the
    // test also holds for an empty list, where size - 1 would wrap round to a huge number.
    for (std::size_t i = 0; i + 1 < righe.size(); ++i) {
        if (i > 0)
            t += '\n';
        t += righe[i];
    }
    return t;
}

// Adds to the four flags the kinds of foundation found at one fixed line on one storey. Flags are
// set and not cleared, so a caller starts them at false and passes the same ones through many
// calls; beams and rafts already found are not searched again.
void RilevaFondazioniFilo(int piano, int filo, bool& asta, bool& platea, bool& diretta, bool& pali,
                          const nubrel::TInputMovra& m)
{
    if (!asta)
        for (int n = 1; n <= m.GestioneAste.numElementi(piano) && !asta; ++n) {
            const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(piano, n);
            // A member counts if either end lies on this fixed line at this storey, so one that
            // comes from another storey is considered too.
            if (!((a.Piano1 == piano && a.Filo1 == filo) || (a.Piano2 == piano && a.Filo2 == filo)))
                continue;
            // Typologies are numbered from 1; a member with a section outside the table is passed
            // over before the lookup.
            if (a.Sezione >= 1 && a.Sezione <= m.EditorTipologie.numTipologie()) {
                vantor2::TSezione s;
                m.EditorTipologie.getTipologia(a.Sezione, s);
                asta = FormaTipologia(s.Forma) == TFormaTipologia::Fondazione;
            }
        }
    if (!platea)
        for (const nubrel::TSolai* coll : {&m.SolaiPlatee, &m.SolaiMaglie})
            for (int n = 1; n <= coll->numElementi(piano) && !platea; ++n) {
                const nubrel::TSol s = coll->getMaglia(n, piano);
                // Only plates whose typology is 0 count as rafts, in both collections;
                // DisegnaPianta applies the same test, so the plan shows the rafts found here.
                if (coll->getTipologiaPiastra(n, piano) != 0)
                    continue;
                for (int i = 1; i <= std::min<int>(s.NumVertici, nubrel::TSol::MaxVertici); ++i)
                    if (s.Vertici[i] == filo)
                        platea = true;
            }
    // Not guarded by the flags as the searches above are, because one footing may add either of
    // two kinds: type 1 means piles, another type a direct footing. A footing whose type is not in
    // the table still counts as direct.
    if (m.Plinti.esisteElemento(filo, piano)) {
        const int t = m.Plinti.getPlinto(filo, piano).Tipo;
        if (t >= 1 && t <= m.EditorTipologiePlinti.numTipi()) {
            if (m.EditorTipologiePlinti.getTipo(t).Tipo == 1)
                pali = true;
            else
                diretta = true;
        } else {
            diretta = true;
        }
    }
}

// Gathers the kinds over the whole model by passing the same four fields to every call, storey 0
// included.
TFondazioniModello FondazioniModello(const nubrel::TInputMovra& m)
{
    TFondazioniModello f;
    for (int piano = 0; piano <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani; ++piano)
        for (int filo = 1; filo <= m.FiliFissi.numFili(); ++filo)
            RilevaFondazioniFilo(piano, filo, f.Asta, f.Platea, f.Diretta, f.Pali, m);
    return f;
}

std::vector<int> PianiConFondazioni(const nubrel::TInputMovra& m)
{
    std::vector<int> piani;
    // Limited to the range 0 to MaxPiani; with a negative number of storeys, storey 0 is still
    // examined.
    const int ultimo = std::min(std::max(0, m.DatiGenModello.StrutturaDatiGenerali.NumPiani), nubrel::MaxPiani);
    for (int p = 0; p <= ultimo; ++p) {
        bool a = false, r = false, d = false, pl = false;
        // One foundation is enough to list the storey, so the search stops at the first fixed line
        // that has one. The flags start again at false for each storey.
        for (int f = 1; f <= m.FiliFissi.numFili() && !(a || r || d || pl); ++f)
            RilevaFondazioniFilo(p, f, a, r, d, pl, m);
        if (a || r || d || pl)
            piani.push_back(p);
    }
    return piani;
}

namespace {

// Bresenham's line in whole numbers, both ends included. From (0,0) to (3,1) err starts at 2 and
// the pixels are (0,0), (1,0), (2,1), (3,1). Points outside the bitmap are skipped, so callers may
// pass shifted or overflowing ends.
void Linea(vantor::TBitmap& b, int x0, int y0, int x1, int y1, vantor::TColor c)
{
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // Bounded by the longer side of a 600 x 600 picture.
    for (int passi = 0; passi <= 2 * 600 + 2; ++passi) {
        if (x0 >= 0 && y0 >= 0 && x0 < b.Width() && y0 < b.Height())
            b.SetPixel(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// The storey's plan: fixed lines as small squares, its members as lines,
// rafts by their outline, footings as boxes round their line.
vantor::TBitmap DisegnaPianta(const nubrel::TInputMovra& m, int piano)
{
    constexpr int Lato = 600, Bordo = 30;
    vantor::TBitmap b(Lato, Lato, vantor::clWhite);
    const int nf = m.FiliFissi.numFili();
    // With no fixed lines there are no extremes to scale by; the sheet stays white.
    if (nf == 0)
        return b;
    double xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30;
    for (int f = 1; f <= nf; ++f) {
        const auto fl = m.FiliFissi.getFilo(f);
        xmin = std::min<double>(xmin, fl.X);
        xmax = std::max<double>(xmax, fl.X);
        ymin = std::min<double>(ymin, fl.Y);
        ymax = std::max<double>(ymax, fl.Y);
    }
    // One scale for both axes keeps the proportions, and the longer side fills the 540 pixels
    // between the margins. The floor of 1.0 avoids a division by zero when all fixed lines
    // coincide.
    const double scala = (Lato - 2.0 * Bordo) / std::max({xmax - xmin, ymax - ymin, 1.0});
    auto px = [&](int f, int& x, int& y) {
        const auto fl = m.FiliFissi.getFilo(f);
        x = Bordo + static_cast<int>(std::lround((fl.X - xmin) * scala));
        // Bitmap rows grow downwards and the plan's Y upwards, hence the subtraction. With a plan
        // of 10 by 5 the scale is 54: the lowest line falls on row 570 and the highest on row 300.
        y = Lato - Bordo - static_cast<int>(std::lround((fl.Y - ymin) * scala));
    };
    const vantor::TColor nero = 0x000000, blu = 0x800000;
    for (const nubrel::TSolai* coll : {&m.SolaiPlatee, &m.SolaiMaglie})
        for (int n = 1; n <= coll->numElementi(piano); ++n) {
            const nubrel::TSol s = coll->getMaglia(n, piano);
            if (coll->getTipologiaPiastra(n, piano) != 0)
                continue;
            const int nv = std::min<int>(s.NumVertici, nubrel::TSol::MaxVertici);
            for (int i = 1; i <= nv; ++i) {
                // After the last vertex the outline closes on the first: with 4 vertices the sides
                // are 1-2, 2-3, 3-4 and 4-1. Vertices hold fixed line numbers and count from 1.
                const int a = s.Vertici[i], c = s.Vertici[i == nv ? 1 : i + 1];
                if (a < 1 || a > nf || c < 1 || c > nf)
                    continue;
                int x0, y0, x1, y1;
                px(a, x0, y0);
                px(c, x1, y1);
                Linea(b, x0, y0, x1, y1, blu);
            }
        }
    for (int n = 1; n <= m.GestioneAste.numElementi(piano); ++n) {
        const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(piano, n);
        // Only members lying wholly on the storey are drawn; columns and sloping members, with
        // ends on two storeys, are left out. The range test keeps px from asking for a fixed line
        // that does not exist.
        if (a.Piano1 != piano || a.Piano2 != piano || a.Filo1 < 1 || a.Filo1 > nf || a.Filo2 < 1 || a.Filo2 > nf)
            continue;
        int x0, y0, x1, y1;
        px(a.Filo1, x0, y0);
        px(a.Filo2, x1, y1);
        // Three parallel strokes make the member 3 pixels thick. The shift is vertical for a
        // horizontal member and horizontal for the others, since shifting along its own direction
        // would not thicken it.
        for (int d = -1; d <= 1; ++d)
            Linea(b, x0 + (y0 == y1 ? 0 : d), y0 + (y0 == y1 ? d : 0), x1 + (y0 == y1 ? 0 : d), y1 + (y0 == y1 ? d : 0), nero);
    }
    // Drawn last so the squares stay on top of the lines. Each is filled row by row, 2r + 1 pixels
    // a side: 19 where there is a footing, 7 elsewhere.
    for (int f = 1; f <= nf; ++f) {
        int x, y;
        px(f, x, y);
        const int r = m.Plinti.esisteElemento(f, piano) ? 9 : 3;
        for (int k = -r; k <= r; ++k) {
            Linea(b, x - r, y + k, x + r, y + k, r > 3 ? blu : nero);
        }
    }
    return b;
}

// The name given in the model, or a fallback for an unnamed storey: "Fondazione" for storey 0,
// "Piano 3" for storey 3.
std::string NomeStampaPiano(const nubrel::TInputMovra& m, int p)
{
    const std::string n = m.DatiGenModello.getNomePiano(p);
    return n.empty() ? (p == 0 ? std::string("Fondazione") : "Piano " + std::to_string(p)) : n;
}

// A storey name as a file stem: no folder separators or reserved characters.
std::string StemFile(const std::string& nome)
{
    std::string s;
    for (char ch : nome)
        s += (ch == '/' || ch == '\\' || ch == ':' || ch == '*' || ch == '?' || ch == '"' || ch == '<' || ch == '>' ||
              ch == '|')
                 ? '_'
                 : ch;
    // An empty stem must not come out: in sPiano an empty string means a plan without picture. "."
    // and ".." would name folders.
    if (s.empty() || s == "." || s == "..")
        s = "Pianta";
    return s;
}

} // namespace

// Rebuilds both plan lists in step, so the same index gives a storey's printed name and its file
// stem; LeggiImpGeoFile refuses a file where they differ in length. With an empty folder only the
// names are made and no picture is written.
void GeneraPianteFondazioni(TImpRelGeo& g, const nubrel::TInputMovra& m, const fs::path& cartella)
{
    g.nomePiano.clear();
    g.sPiano.clear();
    for (int p : PianiConFondazioni(m)) {
        const std::string nome = NomeStampaPiano(m, p);
        const std::string stem = StemFile(nome);
        g.nomePiano.push_back(nome);
        g.sPiano.push_back(stem);
        if (!cartella.empty())
            DisegnaPianta(m, p).SalvaBmp(cartella / (stem + ".bmp"));
    }
}

// Replaces testo with the sentence for the kinds present: B inverted beams, R rafts, D direct
// footings, P piles. With no foundation at all testo keeps what the caller put in it.
void DescriviTipologiaFondazioni(const nubrel::TInputMovra& m, std::string& testo)
{
    bool B = false, R = false, D = false, P = false;
    const int np = std::min(std::max(0, m.DatiGenModello.StrutturaDatiGenerali.NumPiani), nubrel::MaxPiani);
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        for (int p = 0; p <= np; ++p)
            RilevaFondazioniFilo(p, f, B, R, D, P, m);
    const std::string sup = "Fondazioni superficiali, quindi del tipo dirette, costituite da ";
    const std::string pro = "fondazioni profonde, del tipo indirette costituite da pali.";
    std::string s;
    // The order matters: richer combinations come first, because each test checks only the kinds
    // present and not those absent. With R, B and D, testing R && B earlier would leave the
    // footings out. The fifteen branches cover every combination but the empty one.
    if (R && B && D && P)
        s = sup + "platee di fondazione e da un reticolo di travi rovesce, con plinti diretti e " + pro;
    else if (R && B && D)
        s = sup + "platee di fondazione e da un reticolo di travi rovesce e con plinti diretti.";
    else if (R && B && P)
        s = sup + "platee di fondazione e da un reticolo di travi rovesce e " + pro;
    else if (R && D && P)
        s = sup + "platee di fondazione, con plinti diretti e " + pro;
    else if (B && D && P)
        s = sup + "un reticolo di travi rovesce, con plinti diretti e " + pro;
    else if (R && B)
        s = sup + "platee di fondazione e da un reticolo di travi rovesce.";
    else if (R && D)
        s = sup + "platee di fondazione e con plinti diretti.";
    else if (B && D)
        s = sup + "un reticolo di travi rovesce e con plinti diretti.";
    else if (R && P)
        s = sup + "platee di fondazione e " + pro;
    else if (B && P)
        s = sup + "un reticolo di travi rovesce e " + pro;
    else if (D && P)
        s = sup + "plinti diretti e fondazioni profonde, quindi del tipo indirette costituite da pali.";
    else if (B)
        s = sup + "un reticolo di travi rovesce.";
    else if (R)
        s = sup + "platee di fondazione.";
    else if (D)
        s = "Fondazioni superficiali, quindi del tipo dirette, dirette costituite da plinti diretti.";
    else if (P)
        s = "Fondazioni profonde, quindi del tipo indirette, costituite da pali.";
    if (!s.empty())
        testo = s;
}

// Each element is one paragraph of the report, an empty one being a blank line. The paragraphs may
// be longer than a stored line; RigheImpGeoDaParagrafi splits them.
std::vector<std::string> TestoPremessaGeotecnica(const nubrel::TInputMovra& m)
{
    std::vector<std::string> t;
    t.push_back("Nella presente relazione vengono riportati i risultati delle elaborazioni a carattere geotecnico "
                "eseguite per le opere di fondazione da realizzare nell’ambito dei lavori di:");
    t.push_back("");
    const auto& in = m.DatiGenModello.StrutturaDatiGenerali.Intestazione;
    std::string titolo;
    // The eight lines of the work's title are joined with nothing between them, so a blank at a
    // join must already be in the lines.
    for (int i = 1; i <= 8; ++i)
        titolo += in.Oggetto[i];
    t.push_back(titolo);
    t.push_back("");
    t.push_back("I risultati delle indagini effettuate, degli studi eseguiti e delle valutazioni geotecniche operate, "
                "parte integrante degli elaborati progettuali relativi ai lavori in oggetto, faranno riferimento per "
                "le caratteristiche geotecniche dei terreni di fondazione ai dati riportati nella Relazione "
                "geologico-tecnica redatta dal dott. geol. " +
                ImpRelGeo.nomeGeo);
    t.push_back("");
    t.push_back("");
    t.push_back("TIPOLOGIA FONDAZIONI:");
    // Starts empty because DescriviTipologiaFondazioni leaves it alone when it finds nothing; a
    // blank paragraph is then added.
    std::string fondazioni;
    DescriviTipologiaFondazioni(m, fondazioni);
    t.push_back(fondazioni);
    return t;
}

std::vector<std::string> TestoCaratterizzazioneGeotecnica(const nubrel::TInputMovra& m)
{
    std::vector<std::string> t;
    t.push_back("La caratterizzazione geotecnica dei terreni di fondazione compresi nel volume significativo, ovvero "
                "in quella parte di sottosuolo che viene influenzata direttamente o indirettamente dalle opere in "
                "oggetto, viene riportata in dettaglio nella relazione geologico-tecnica allegata.");
    t.push_back("Vengono di seguito indicati i parametri fondamentali per la valutazione della capacità portante del "
                "terreno di fondazione e le scelte tipologiche adottate per il dimensionamento delle opere di "
                "fondazione, non avendo riscontrato altre particolari problematiche di tipo geotecnico.");
    t.push_back("Al fine d’identificare la categoria di sottosuolo, tramite la conoscenza dello spessore e natura dei "
                "diversi strati che compongono il terreno sottostante il piano di posa delle fondazioni, per il "
                "dimensionamento strutturale e geotecnico delle stesse sono state effettuate delle indagini in sito "
                "ubicate nell’area oggetto dell’intervento.");
    // Category 1 is the level site and has its own paragraph; for 2 to 4 the number is put after a
    // "T", so 3 prints "T3".
    const int cat = m.DatiGenModello.StrutturaDatiGenerali.Sito.CategoriaTopografica;
    if (cat == 1)
        t.push_back("L’area in esame è sostanzialmente pianeggiante, caratterizzata da un fattore di amplificazione "
                    "topografico pari a T1, pertanto non si osservano variazioni di quota della superficie topografica "
                    "degne di valutazioni particolari.");
    else
        t.push_back("L’area in esame presenta un’inclinazione media della superficie topografica >= a 15°, "
                    "caratterizzata da un fattore di amplificazione topografico pari a " +
                    std::string(cat >= 2 && cat <= 4 ? "T" + std::to_string(cat) : "") +
                    ". Nella valutazione del coefficiente di amplificazione topografica St si è fatto quindi "
                    "riferimento ai valori riportati nelle N.T.C., in funzione delle categorie topografiche definite "
                    "in § 3.2.2 e dell’ubicazione dell’opera o dell’intervento in oggetto.");
    return t;
}

std::vector<std::string> TestoCampagnaIndagini()
{
    return {"Per definire la stratigrafia di progetto, dei terreni di sedime dei lavori in oggetto e per acquisire i "
            "parametri fisico-meccanici dei terreni in esame è stata condotta sull’area interessata dall’intervento di "
            "progetto una campagna di indagini.",
            "Il programma delle indagini e delle prove con l’ubicazione delle stesse è stato definito a seguito di un "
            "attento sopralluogo dell’area in oggetto e risulta più ampiamente descritto nella relazione geologica "
            "allegata."};
}

// Chooses its wording from two independent facts: whether the work is on an existing building, and
// whether the foundations are shallow, deep or both.
std::vector<std::string> TestoSceltaTipologieFondazione(const nubrel::TInputMovra& m)
{
    bool travi = false, platee = false, diretti = false, pali = false;
    const int np = std::min(std::max(0, m.DatiGenModello.StrutturaDatiGenerali.NumPiani), nubrel::MaxPiani);
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        for (int p = 0; p <= np; ++p)
            RilevaFondazioniFilo(p, f, travi, platee, diretti, pali, m);
    // Beams, rafts and direct footings all count as shallow; piles alone are the deep kind.
    const bool superficiali = travi || platee || diretti;
    // Every kind of work other than Progetto is worded as an existing building, with foundations
    // described as present instead of chosen.
    const bool esistente =
        m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    std::string p;
    if (esistente)
        p = "L’analisi dei risultati ottenuti dalla campagna di indagini eseguite e della tipologia strutturale "
            "presente nell’edificio ha permesso di giustificare positivamente la scelta delle tipologie di fondazione "
            "adottate.  Per i lavori in oggetto, le tipologie di fondazione presenti sono ";
    else
        p = "In funzione dei risultati ottenuti dalla campagna di indagini eseguite e della tipologia strutturale "
            "adottata per i lavori in oggetto, si è proceduto alla scelta delle tipologie di fondazione ";
    // Tested in this order so that the second branch, shallow without further condition, is
    // reached only when there are piles too.
    if (superficiali && !pali)
        p += "superficiali per distribuire i carichi trasmessi dalla sovrastruttura al terreno di fondazione "
             "ripartendoli il più possibile in modo uniforme sul suolo di sedime delle fondazioni stesse. La scelta "
             "della profondità del piano di posa ha permesso il superamento del suolo vegetale, della zona soggetta "
             "a gelo-disgelo e variazioni stagionali di umidità. La profondità del piano di posa delle fondazioni "
             "risulta tale da prevenire fenomeni di erosione o scalzamento.";
    else if (superficiali)
        p += "sia superficiali che profonde per distribuire i carichi trasmessi dalla sovrastruttura al terreno di "
             "fondazione ripartendoli tra gli strati superficiali e quelli profondi della sezione geologica. "
             "L’utilizzo di fondazioni indirette permette di trasmettere un’aliquota sensibile dei carichi della "
             "sovrastruttura agli strati più profondi e di ridurre i cedimenti di progetto valutati sicuramente "
             "ammissibili per le opere in oggetto.";
    else if (pali)
        p += "profonde per distribuire i carichi trasmessi dalla sovrastruttura agli strati più profondi della "
             "sezione geologica affidando alle fondazioni indirette anche il compito di ridurre i cedimenti di "
             "progetto valutati certamente ammissibili per le opere in oggetto.";
    std::vector<std::string> t;
    t.push_back(p);
    t.push_back("");
    t.push_back("Le dimensioni strutturali delle opere di fondazione, le tipologie usate e la loro ubicazione "
                "risultano descritte nella prima parte della presente relazione e vengono meglio evidenziate negli "
                "elaborati grafici allegati.");
    t.push_back("");
    // For an existing building only the ultimate limit states are named; a new design also names
    // the serviceability ones. The cast to std::string is needed, as two literals cannot be joined
    // with +.
    t.push_back(std::string(esistente ? "Le verifiche di sicurezza relative agli stati limite ultimi (SLU) indagati "
                                        "risultano tali da non "
                                      : "Le verifiche di sicurezza relative agli stati limite ultimi (SLU) ed agli "
                                        "stati limite d’esercizio (SLE) indagati risultano tali da non ") +
                "limitare l’uso della costruzione, la sua efficienza, la durabilità della struttura garantendo un "
                "grado di sicurezza ed un livello di prestazioni nel rispetto della normativa vigente in materia.");
    return t;
}

std::vector<std::string> TestoIpotesiAnalisiGeotecnica()
{
    return {"Tutte le analisi presentate si riferiscono studio del sottosuolo semplificando la situazione reale con "
            "criteri cautelativi, analizzando diverse possibili schematizzazioni ed adottando i risultati meno "
            "favorevoli mediante coefficienti parziali per i parametri geotecnici del terreno, coefficienti parziali "
            "per le azioni o per l’effetto delle azioni e coefficienti parziali di sicurezza da applicare alle "
            "resistenze caratteristiche."};
}

// Rebuilds the whole record from the model, so edits held in g are lost. The folder goes on to
// GeneraPianteFondazioni: empty means no pictures are drawn.
void ImpGeoDefault(TImpRelGeo& g, const nubrel::TInputMovra& m, const fs::path& cartella)
{
    g = {};
    GeneraPianteFondazioni(g, m, cartella);
    g.descrOpera = RigheImpGeoDaParagrafi(TestoPremessaGeotecnica(m));
    g.problGeo = RigheImpGeoDaParagrafi(TestoCaratterizzazioneGeotecnica(m));
    g.descrProgGeo = RigheImpGeoDaParagrafi(TestoCampagnaIndagini());
    g.sceltaTipFond = RigheImpGeoDaParagrafi(TestoSceltaTipologieFondazione(m));
    g.ipot_Assunte = RigheImpGeoDaParagrafi(TestoIpotesiAnalisiGeotecnica());
    // Defaults count as unmodified; attaching or deleting a plan picture sets the flag to true.
    g.modFile = false;
}

} // namespace report

// ---------------------------------------------------------------------------
// Foundation-plan pictures attached by the user

namespace report {

const char* const DomandaAdattaPianta = "Le dimensioni dell'immagine che si sta cercando di allegare sono maggiori di "
                                        "quelle consentite! Adattarla automaticamente?";

// slot counts from 0, the message from 1. adatta is asked only when the picture is too large, and
// mostrata receives what the window is to show: the picture, its reduced copy, or an empty bitmap
// after a refusal.
TEsitoPianta AllegaImmaginePianta(int slot, const fs::path& file, const std::function<bool()>& adatta,
                                  vantor::TBitmap& mostrata)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= ImpRelGeo.sPiano.size())
        throw vantor::ERangeError("pianta di fondazione " + std::to_string(slot + 1));
    // The picture is read before anything is recorded: a file that is not a
    // bitmap changes nothing.
    vantor::TBitmap sorgente = CaricaBmp(file);
    // The picture's own file name becomes the plan's stem, cleaned as for storey names, and the
    // printed plan name in nomePiano stays as it was.
    const std::string nome = StemFile(file.stem().string());
    const fs::path destinazione = fs::path(PathArchTmpRel) / (nome + ".bmp");
    ImpRelGeo.sPiano[static_cast<std::size_t>(slot)] = nome;
    ImpRelGeo.modFile = true;
    if (sorgente.Width() <= LatoMaxPianta && sorgente.Height() <= LatoMaxPianta) {
        std::error_code ec;
        // The user may pick the very file already in the report folder; it is then not written
        // over itself. If the destination does not exist yet, equivalent gives false and the
        // picture is saved.
        if (!fs::equivalent(file, destinazione, ec))
            sorgente.SalvaBmp(destinazione);
        mostrata = std::move(sorgente);
        return TEsitoPianta::Allegata;
    }
    // A missing callback counts as a refusal.
    if (!adatta || !adatta()) {
        mostrata = vantor::TBitmap();
        return TEsitoPianta::Rifiutata;
    }
    mostrata = RidimensionaImmagineFile(false, destinazione, sorgente);
    return TEsitoPianta::Adattata;
}

void EliminaImmaginePianta(int slot)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= ImpRelGeo.sPiano.size())
        throw vantor::ERangeError("pianta di fondazione " + std::to_string(slot + 1));
    // The report prints a plan's picture from its recorded name: the name
    // goes, so the deleted picture is no longer printed.
    const std::string nome = ImpRelGeo.sPiano[static_cast<std::size_t>(slot)];
    // Cleared before the search below, which would otherwise find this same slot and keep the file
    // for ever.
    ImpRelGeo.sPiano[static_cast<std::size_t>(slot)].clear();
    ImpRelGeo.modFile = true;
    // A plan without picture has no file to delete; going on would build the name ".bmp".
    if (nome.empty())
        return;
    // Two plans may show one picture: its file goes with the last of them.
    if (std::find(ImpRelGeo.sPiano.begin(), ImpRelGeo.sPiano.end(), nome) != ImpRelGeo.sPiano.end())
        return;
    std::error_code ec;
    // The error is ignored: the recorded name is already gone, so a file left behind is not
    // printed for this plan.
    fs::remove(fs::path(PathArchTmpRel) / (nome + ".bmp"), ec);
}

} // namespace report
