/*
 * Holds the working routines behind the general report's record: they cut texts to their field
 * size, read and write coefficients inside byte blocks, load the municipality table, keep the
 * import log and the work paths, and work out the combination-table cells and picture sizes. The
 * record itself is one shared object handed out by DatiRelazione, with the responsibilities, log,
 * folders and model pointer as globals beside it. For a table cell, CostruisciSimboliInviluppo
 * takes the counts stored in the record, picks a row and asks SimboloPermanenti or SimboloSismico
 * for codes, which TestoSimboloInviluppo turns into text one by one. Those counts must therefore
 * be in the record before any cell is built, otherwise every cell comes out empty. Routines that
 * read the model accept a null pointer and then leave their outputs alone or fall back on the
 * cached value.
 */
#include "modules/ovrum/UOvrumStruttureDati.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"

namespace ovrum {

std::string Corta(const std::string& testo, int capacita)
{
    // The capacity counts the bytes of the stored code page, where every
    // character takes one byte: cut there and bring the cut text back.
    const std::string a = vantor::Utf8ToAnsi(testo);
    // A text that fits is returned as it came, not converted there and back, so characters the
    // code page lacks survive in memory. A negative capacity never passes this test and ends as an
    // empty text through the max below.
    if (static_cast<int>(a.size()) <= capacita)
        return testo;
    return vantor::AnsiToUtf8(a.substr(0, static_cast<std::size_t>(std::max(capacita, 0))));
}

std::vector<std::string> RigheNelCampo(const std::vector<std::string>& righe, int capacita)
{
    // At least one, because the loop below removes `cap` characters when it finds no space: with
    // zero it would remove nothing and never end.
    const auto cap = static_cast<std::size_t>(std::max(capacita, 1));
    std::vector<std::string> l;
    l.reserve(righe.size());
    for (const auto& r : righe) {
        // One byte per character in the stored code page: the breaks are
        // found there and each piece brought back.
        std::string a = vantor::Utf8ToAnsi(r);
        // Empty lines pass here too, so the blank lines of the text box are kept.
        if (a.size() <= cap) {
            l.push_back(r);
            continue;
        }
        while (a.size() > cap) {
            // The search starts at position `cap`, not cap - 1, since a space just past a full
            // piece is a valid break: with capacity 5, "abcde fg" gives "abcde" and "fg". A space
            // at position 0 is refused because it would give an empty piece; " abcdefg" is cut at
            // the capacity into " abcd" and "efg".
            const std::size_t spazio = a.rfind(' ', cap);
            if (spazio != std::string::npos && spazio > 0) {
                l.push_back(vantor::AnsiToUtf8(a.substr(0, spazio)));
                a.erase(0, spazio + 1);
            } else {
                l.push_back(vantor::AnsiToUtf8(a.substr(0, cap)));
                a.erase(0, cap);
            }
        }
        // Nothing is left when the break fell on the last character, as with "abcde " at capacity
        // 5; no empty line is added then.
        if (!a.empty())
            l.push_back(vantor::AnsiToUtf8(a));
    }
    return l;
}

std::vector<std::string> ListaRighe(const std::vector<std::string>& righe, int capacita)
{
    std::vector<std::string> l = RigheNelCampo(righe, capacita);
    l.emplace_back();
    return l;
}

TCoordComuni LeggiCoordComuni(const std::filesystem::path& file)
{
    // An empty path selects the reference table; any other path is used as given.
    const std::filesystem::path f = file.empty() ? vantor::FileDatiRiferimento("italian_municipalities.csv") : file;
    std::ifstream in(f, std::ios::binary);
    if (!in)
        throw vantor::EFileDanneggiato("La tabella dei comuni " + f.filename().string() + " non si apre");
    // Always throws, so the code after a call to it runs only for accepted data.
    auto rifiuta = [&](int riga, const std::string& perche) {
        throw vantor::EFileDanneggiato("La tabella dei comuni " + f.filename().string() + " è danneggiata alla riga " +
                                       std::to_string(riga) + " (" + perche + ")");
    };
    // Coordinates in the C form whatever the locale: digits, "." and sign.
    auto numero = [&](const std::string& t, int riga, const char* cosa) {
        float v = 0;
        // The conversion must use up the whole field: "45.1x" stops at the x and is refused, and
        // so is a leading blank or a plus sign, which from_chars does not accept.
        const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (t.empty() || ec != std::errc() || p != t.data() + t.size())
            rifiuta(riga, std::string(cosa) + " \"" + t + "\" non numerica");
        return v;
    };
    TCoordComuni c;
    std::string riga;
    std::getline(in, riga);  // the heading
    for (int n = 2; std::getline(in, riga); ++n) {
        // The file is opened in binary mode, so the carriage return of a Windows line end is still
        // there; left in, it would stick to the last field and make a longitude in sixth place
        // non-numeric.
        if (!riga.empty() && riga.back() == '\r')
            riga.pop_back();
        if (riga.empty())
            continue;
        std::vector<std::string> campi;
        std::stringstream ss(riga);
        // A plain split at each comma, with no treatment of quotes. An empty field after a last
        // comma is not produced, so "a,b,c,d,e," counts five fields and is refused below; fields
        // beyond the sixth are ignored.
        for (std::string x; std::getline(ss, x, ',');) campi.push_back(x);
        if (campi.size() < 6 || campi[1].empty())
            rifiuta(n, "servono codice, nome, provincia, regione, latitudine e longitudine");
        // Tested before adding, so the table may fill up to MaxComuni exactly and the next row
        // throws.
        if (c.Conteggio() >= TCoordComuni::MaxComuni)
            rifiuta(n, "più di " + std::to_string(TCoordComuni::MaxComuni) + " comuni");
        // Both numbers are read before anything is added, and the three lists then grow together:
        // entry i must stay the same municipality in all of them.
        const float lat = numero(campi[4], n, "latitudine"), lon = numero(campi[5], n, "longitudine");
        c.Nome.push_back(Corta(campi[1], 255));
        c.Lat.push_back(lat);
        c.Lon.push_back(lon);
    }
    return c;
}

float TOvrum::CoeffComb(int famiglia, int gruppo, int azione, int comb) const
{
    // Each index is checked on its own, because a wrong one could still give an offset inside the
    // block and silently read another coefficient.
    if (famiglia < 0 || famiglia >= corlin::NumTipiVerifica || gruppo < 0 || gruppo >= corlin::NumGruppiElementi ||
        azione < 0 || azione >= corlin::MaxAzioniSef || comb < 0 || comb >= corlin::MaxCombinazioni)
        throw vantor::ERangeError("coefficiente di combinazione fuori dalla tabella");
    // Row-major position with the combination running fastest. With 8 groups, 60 actions and 200
    // combinations, family 1, group 2, action 3, combination 4 is ((1*8+2)*60+3)*200+4 = 120604,
    // that is byte 482416. SetCoeffComb repeats this formula and the two must change together.
    const std::size_t i =
        ((static_cast<std::size_t>(famiglia) * corlin::NumGruppiElementi + static_cast<std::size_t>(gruppo)) *
             corlin::MaxAzioniSef + static_cast<std::size_t>(azione)) * corlin::MaxCombinazioni +
        static_cast<std::size_t>(comb);
    float v;
    // Copied byte by byte, since the block is an array of bytes and reading it through a float
    // pointer would break the aliasing rules.
    std::memcpy(&v, DatiComb.B.data() + 4 * i, 4);
    return v;
}

void TOvrum::SetCoeffComb(int famiglia, int gruppo, int azione, int comb, float v)
{
    (void)CoeffComb(famiglia, gruppo, azione, comb); // range check
    // Reached only with valid indices: the call above throws before anything is written.
    const std::size_t i =
        ((static_cast<std::size_t>(famiglia) * corlin::NumGruppiElementi + static_cast<std::size_t>(gruppo)) *
             corlin::MaxAzioniSef + static_cast<std::size_t>(azione)) * corlin::MaxCombinazioni +
        static_cast<std::size_t>(comb);
    std::memcpy(DatiComb.B.data() + 4 * i, &v, 4);
}

float TOvrum::CoeffParziale(int famiglia, int gruppo, int voce) const
{
    if (famiglia < 0 || famiglia >= corlin::NumTipiVerifica || gruppo < 0 || gruppo >= corlin::NumGruppiElementi ||
        voce < 0 || voce >= NumVociCoeff)
        throw vantor::ERangeError("coefficiente parziale fuori dalla tabella");
    // Same scheme with one level less: family 1, group 2, entry 4 is (1*8+2)*138+4 = 1384, byte
    // 5536. SetCoeffParziale must keep the same formula.
    const std::size_t i =
        (static_cast<std::size_t>(famiglia) * corlin::NumGruppiElementi + static_cast<std::size_t>(gruppo)) *
            NumVociCoeff + static_cast<std::size_t>(voce);
    float v;
    std::memcpy(&v, Coeff.B.data() + 4 * i, 4);
    return v;
}

void TOvrum::SetCoeffParziale(int famiglia, int gruppo, int voce, float v)
{
    (void)CoeffParziale(famiglia, gruppo, voce); // range check
    const std::size_t i =
        (static_cast<std::size_t>(famiglia) * corlin::NumGruppiElementi + static_cast<std::size_t>(gruppo)) *
            NumVociCoeff + static_cast<std::size_t>(voce);
    std::memcpy(Coeff.B.data() + 4 * i, &v, 4);
}

namespace {
// 40 bytes a storey: the category, then the six ψ as Singles.
constexpr std::size_t BytePianoDestUso = sizeof(corlin::TVetDatiDestUso) / MaxPianiDestUso;
// The accessors below use 28 bytes of each storey: 4 for the category, 12 for Psi and 12 for
// PsiTermico. A smaller slot would make them run into the next storey.
static_assert(BytePianoDestUso >= 28);
std::size_t InizioPianoDestUso(int piano)
{
    // The one range check of both storey accessors; it runs before they form a pointer into the
    // block. Storey 2 starts at byte 80 with slots of 40 bytes.
    if (piano < 0 || piano >= MaxPianiDestUso)
        throw vantor::ERangeError("destinazione d'uso di un piano fuori dalla tabella: " + std::to_string(piano));
    return static_cast<std::size_t>(piano) * BytePianoDestUso;
}
} // namespace

TDestUsoPiano TOvrum::DestUsoPiano(int piano) const
{
    const uint8_t* b = datiDestUsoPiani.B.data() + InizioPianoDestUso(piano);
    TDestUsoPiano d;
    std::memcpy(&d.Categoria, b, 4);
    std::memcpy(d.Psi.data(), b + 4, 12);
    std::memcpy(d.PsiTermico.data(), b + 16, 12);
    return d;
}

void TOvrum::SetDestUsoPiano(int piano, const TDestUsoPiano& d)
{
    // Writes the same offsets as DestUsoPiano reads (0, 4 and 16); the rest of the storey's slot
    // keeps its bytes.
    uint8_t* b = datiDestUsoPiani.B.data() + InizioPianoDestUso(piano);
    std::memcpy(b, &d.Categoria, 4);
    std::memcpy(b + 4, d.Psi.data(), 12);
    std::memcpy(b + 16, d.PsiTermico.data(), 12);
}

void TRegistroImportazione::Aggiungi(const std::string& testo, TSegnalazione tipo)
{
    // The counter goes up first because entries start at 1: the first one makes Conteggio 1, both
    // lists two elements long, and is stored at index 1. Texts and kinds must keep the same
    // length, Conteggio + 1.
    ++Conteggio;
    Testi.resize(static_cast<std::size_t>(Conteggio) + 1);
    Testi[static_cast<std::size_t>(Conteggio)] = testo;
    Tipi.resize(static_cast<std::size_t>(Conteggio) + 1, TSegnalazione::TSeg_None);
    Tipi[static_cast<std::size_t>(Conteggio)] = tipo;
}

TCartelleRelazione TCartelleRelazione::DaArchivio(const std::filesystem::path& nomeFileTempArchivio,
                                                  const std::string& estensioneFile)
{
    // Only composes names and touches no disk: "/tmp/x/Archivio.abc" gives the work folder
    // "/tmp/x/Ovrum" and the data file "/tmp/x/Ovrum/Archivio.rgc". The extension is passed
    // without its dot.
    TCartelleRelazione c;
    c.NomeFileTempArchivio = nomeFileTempArchivio;
    c.CartellaTempArchivio = nomeFileTempArchivio.parent_path();
    c.CartellaLavoro = c.CartellaTempArchivio / "Ovrum";
    c.NomeFileDati = c.CartellaLavoro / ("Archivio." + estensioneFile);
    return c;
}

TOvrum& DatiRelazione()
{
    // Several megabytes (the combination table): kept on the heap.
    static const std::unique_ptr<TOvrum> r = std::make_unique<TOvrum>();
    // The record is created at the first call and lives until the program ends; every caller gets
    // the same object, so a change made through one reference is seen by all.
    return *r;
}
TRespComp RespComp;
TRegistroImportazione RegistroImportazione;
TCartelleRelazione CartelleRelazione;
// A plain pointer that owns nothing: the model must outlive its use here.
const nubrel::TInputMovra* InputMovraRelazione = nullptr;

void LiberaVettoriRelazione(TOvrum& r)
{
    // Empties just these five arrays; the record's other lists and counts stay as they are.
    r.NodoInTraviConv.clear();
    r.NodoFinTraviConv.clear();
    r.NomePianoTraviConv.clear();
    r.NumCol.clear();
    r.BoolFondPres.clear();
}

void InizializzaRelazione(TOvrum& r, vantor::TNormativa norma, vantor2::TEditorMaterialiDialog* editorMateriali)
{
    // Sets the identity fields and the norm, then empties the five arrays; every other field of
    // `r` keeps its value.
    r.GUID = GuidOvrum;
    r.versione = VersioneOvrum;
    r.normativa = norma;
    LiberaVettoriRelazione(r);
    (void)editorMateriali; // the materials editor keeps no norm of its own
}

void NormalizzaTipoVerifica(uint8_t& famiglia)
{
    if (famiglia == corlin::TV_SLC)
        famiglia = corlin::TV_SLV;
    else if (famiglia == corlin::TV_SLO)
        famiglia = corlin::TV_SLD;
}

int ZonaSismicaArchivio(const TOvrum& r)
{
    // The comparison is exact, letter case included. A result of 0 also removes the seismic cells
    // in CostruisciSimboliInviluppo, which asks here rather than reading ZonaSismica.
    return r.extArch == "zvt" ? 0 : r.ZonaSismica;
}

void LeggiNumCombinazioniFisse(const nubrel::TInputMovra* modello, int famiglia, bool dorarSimultanei, bool sismaZ,
                               bool eccSec, int32_t& conteggio)
{
    if (modello != nullptr)
        conteggio = modello->DatiGenModello.GetNumCombinazioniFisse(famiglia, dorarSimultanei, sismaZ, eccSec);
}

void LeggiNumAzioniFisse(const nubrel::TInputMovra* modello, int famiglia, int32_t& conteggio)
{
    if (modello != nullptr)
        conteggio = modello->DatiGenModello.GetNumAzioniFisse(famiglia);
}

void LeggiNumCombinazioniUtente(const nubrel::TInputMovra* modello, int famiglia, bool& datiNormativa,
                                int32_t& conteggio)
{
    if (modello == nullptr)
        return;
    const auto& dg = modello->DatiGenModello;
    conteggio = dg.getNumCombinazioniUtente(famiglia);
    // The family's user combinations follow the norm's coefficients when
    // every one of them does (a family without user combinations too).
    bool daNorma = true;
    // Only combinations of the requested family count: one with CoeffDaNorma 0 in family 1 does
    // not change the answer for family 0. The family is compared as given, without
    // NormalizzaTipoVerifica.
    for (const auto& c : dg.StrutturaDatiGenerali.Combinazioni)
        if (c.Famiglia == famiglia && c.CoeffDaNorma == 0)
            daNorma = false;
    datiNormativa = daNorma;
}

namespace {

using SimI = TSimboloInviluppo;
using VetSim = TVetInviluppiTipoSimbolo;

// One stretch of a seismic column: rows a..b take the symbol for k rows,
// then its negative for k rows, alternately.
struct TTratto {
    int a, b;
    SimI x;
    int k;
};

// Columns 5..9 (torsion X, torsion Y, seismic X, Y, Z) under the five
// settings of the seismic combinations.
const std::vector<TTratto>& TrattiSismici(int colonna, int config)
{
    // Indexed by column - 5, then by setting. The sign periods halve from column to column so that
    // the rows run through every sign combination: in setting 1, rows 6 to 13, seismic X changes
    // sign every 4 rows, Y every 2 and torsion X every row, which gives 8 different rows. Changing
    // one period alone would repeat some combinations and lose others. An empty list means a
    // column of zeros.
    static const std::vector<TTratto> tab[5][5] = {
        // torsion X
        {{{6, 9, SimI::SI_Uno, 1}},
         {{6, 13, SimI::SI_Uno, 1}},
         {{6, 21, SimI::SI_Uno, 1}, {22, 37, SimI::SI_PercSec, 1}},
         {{6, 21, SimI::SI_Uno, 2}},
         {{6, 37, SimI::SI_Uno, 1}, {38, 69, SimI::SI_PercSec, 1}}},
        // torsion Y
        {{{10, 13, SimI::SI_Uno, 1}},
         {{14, 21, SimI::SI_Uno, 1}},
         {{6, 21, SimI::SI_PercSec, 2}, {22, 37, SimI::SI_Uno, 2}},
         {{22, 37, SimI::SI_Uno, 2}},
         {{6, 37, SimI::SI_PercSec, 2}, {38, 69, SimI::SI_Uno, 2}}},
        // seismic X
        {{{6, 9, SimI::SI_Uno, 2}},
         {{6, 13, SimI::SI_Uno, 4}, {14, 21, SimI::SI_PercSec, 2}},
         {{6, 21, SimI::SI_Uno, 8}, {22, 37, SimI::SI_PercSec, 8}},
         {{6, 21, SimI::SI_Uno, 8}, {22, 37, SimI::SI_PercSec, 4}, {38, 45, SimI::SI_PercSec, 2}},
         {{6, 37, SimI::SI_Uno, 16}, {38, 69, SimI::SI_PercSec, 16}, {70, 77, SimI::SI_PercSec, 4}}},
        // seismic Y
        {{{10, 13, SimI::SI_Uno, 2}},
         {{6, 13, SimI::SI_PercSec, 2}, {14, 21, SimI::SI_Uno, 4}},
         {{6, 21, SimI::SI_PercSec, 4}, {22, 37, SimI::SI_Uno, 4}},
         {{6, 21, SimI::SI_PercSec, 4}, {22, 37, SimI::SI_Uno, 8}, {38, 45, SimI::SI_PercSec, 1}},
         {{6, 37, SimI::SI_PercSec, 8}, {38, 69, SimI::SI_Uno, 8}, {70, 77, SimI::SI_PercSec, 2}}},
        // seismic Z
        {{{14, 15, SimI::SI_Uno, 1}},
         {},
         {},
         {{6, 37, SimI::SI_PercSec, 1}, {38, 45, SimI::SI_Uno, 4}},
         {{6, 69, SimI::SI_PercSec, 4}, {70, 77, SimI::SI_Uno, 1}}},
    };
    return tab[colonna - 5][config];
}

VetSim SimboloSismico(int colonna, int config, int riga)
{
    // The stretches of one cell do not overlap, so the first match decides. The column must be 5
    // to 9 and the setting 0 to 4: the caller ensures it and nothing is checked here.
    for (const auto& t : TrattiSismici(colonna, config))
        if (riga >= t.a && riga <= t.b) {
            // Counts the whole blocks of k rows passed since the start; odd blocks are negative.
            // For {6, 13, SI_Uno, 4}, row 9 gives 3/4 = 0 and prints "1", row 10 gives 4/4 = 1 and
            // prints "-1".
            const bool negativo = ((riga - t.a) / t.k) % 2 == 1;
            return negativo ? VetSim{SimI::SI_Meno, t.x} : VetSim{t.x};
        }
    return {SimI::SI_Zero};
}

// Columns 1..4 (Gk1, Gk2, Qk, ΔT).
VetSim SimboloPermanenti(int famiglia, bool sismico, int colonna, int riga)
{
    switch (famiglia) {
    case 0:
    case 1: {
        if (famiglia == 1 && !sismico)
            return {};
        const bool slv = famiglia == 0;
        // Rows 1 to 5 are the non-seismic ones: in 1 to 3 the variable load leads and ΔT is
        // absent, then added, then subtracted with ψ0; in 4 and 5 ΔT leads with either sign and
        // the variable load takes ψ0. Family 0, column 4, row 3 gives "-", ψ0, γQns. From row 6 on
        // the seismic rows begin, matching the first row of TrattiSismici.
        if (riga <= 5) {
            switch (colonna) {
            case 1: return {SimI::SI_G1ns};
            case 2: return {SimI::SI_G2ns};
            case 3:
                if (riga <= 3) return {SimI::SI_Qns};
                return slv ? VetSim{SimI::SI_Psi0, SimI::SI_Qns} : VetSim{SimI::SI_Psi0};
            default:
                switch (riga) {
                case 1: return {SimI::SI_Zero};
                case 2: return slv ? VetSim{SimI::SI_Psi0, SimI::SI_Qns} : VetSim{SimI::SI_Psi0};
                case 3: return slv ? VetSim{SimI::SI_Meno, SimI::SI_Psi0, SimI::SI_Qns} : VetSim{SimI::SI_Meno, SimI::SI_Psi0};
                case 4: return {SimI::SI_Qns};
                default: return {SimI::SI_Meno, SimI::SI_Qns};
                }
            }
        }
        if (!sismico)
            return {};
        switch (colonna) {
        case 1: return {SimI::SI_G1s};
        case 2: return {SimI::SI_G2s};
        case 3: return {SimI::SI_Psi2, SimI::SI_Qs};
        default: return {SimI::SI_Zero};
        }
    }
    // Four rows: the variable load leads in 1 and 2, ΔT in 3 and 4, each time with ΔT positive,
    // then negative. Family 3 keeps the same order with ψ1 on the leading action and ψ2 on the
    // other.
    case 2:
        switch (colonna) {
        case 1: return {SimI::SI_G1ns};
        case 2: return {SimI::SI_G2ns};
        case 3: return riga <= 2 ? VetSim{SimI::SI_Qns} : riga <= 4 ? VetSim{SimI::SI_Psi0} : VetSim{};
        default:
            switch (riga) {
            case 1: return {SimI::SI_Psi0};
            case 2: return {SimI::SI_Meno, SimI::SI_Psi0};
            case 3: return {SimI::SI_Qns};
            case 4: return {SimI::SI_Meno, SimI::SI_Qns};
            default: return {};
            }
        }
    case 3:
        switch (colonna) {
        case 1: return {SimI::SI_G1ns};
        case 2: return {SimI::SI_G2ns};
        case 3: return riga <= 2 ? VetSim{SimI::SI_Psi1, SimI::SI_Qns} : riga <= 4 ? VetSim{SimI::SI_Psi2, SimI::SI_Qns} : VetSim{};
        default:
            switch (riga) {
            case 1: return {SimI::SI_Psi2, SimI::SI_Qns};
            case 2: return {SimI::SI_Meno, SimI::SI_Psi2, SimI::SI_Qns};
            case 3: return {SimI::SI_Psi1, SimI::SI_Qns};
            case 4: return {SimI::SI_Meno, SimI::SI_Psi1, SimI::SI_Qns};
            default: return {};
            }
        }
    // No action leads here, both take ψ2, so two rows are enough for the two signs of ΔT.
    case 4:
        switch (colonna) {
        case 1: return {SimI::SI_G1ns};
        case 2: return {SimI::SI_G2ns};
        case 3: return {SimI::SI_Psi2, SimI::SI_Qns};
        default:
            switch (riga) {
            case 1: return {SimI::SI_Psi2, SimI::SI_Qns};
            case 2: return {SimI::SI_Meno, SimI::SI_Psi2, SimI::SI_Qns};
            default: return {};
            }
        }
    default:
        return {};
    }
}

} // namespace

void CostruisciSimboliInviluppo(const TOvrum& r, int famiglia, int colonna, int comb, bool dorarSimultanei,
                                bool sismaZ, bool eccSec, TVetInviluppiTipoSimbolo& simboli)
{
    simboli.assign(5, SimI::SI_Nessuno);
    // Checked before the cast to a byte, which would turn 256 into 0 and give the cells of another
    // family.
    if (famiglia < 0 || famiglia > 255) {
        simboli.clear();
        return;
    }
    uint8_t f = static_cast<uint8_t>(famiglia);
    NormalizzaTipoVerifica(f);
    // Left at zero for a family outside 0 to 4, so the test below fails and the cell comes out
    // empty.
    int t = 0, u = 0;
    switch (f) {
    case 0: t = r.NumCombFisse_SLV_SLC; u = r.NumAzFisse_SLV_SLC; break;
    case 1: t = r.NumCombFisse_SLD_SLO; u = r.NumAzFisse_SLD_SLO; break;
    case 2: t = r.NumCombFisse_SLE_Car; u = r.NumAzFisse_SLE_Car; break;
    case 3: t = r.NumCombFisse_SLE_Freq; u = r.NumAzFisse_SLE_Freq; break;
    case 4: t = r.NumCombFisse_SLE_QPerm; u = r.NumAzFisse_SLE_QPerm; break;
    default: break;
    }
    VetSim v;
    if (comb >= 1 && comb <= t && colonna >= 1 && colonna <= u) {
        // With the capacity assessment the first five combinations of the
        // tables are left out: row n is looked up as n + 5.
        const int riga = r.PGA ? comb + 5 : comb;
        const bool sismico = ZonaSismicaArchivio(r) >= 1;
        if (colonna <= 4)
            v = SimboloPermanenti(f, sismico, colonna, riga);
        else if (colonna <= 9 && f <= 1 && sismico) {
            // Setting 0 ignores the other two flags. With simultaneous directions, 1 and 2 are
            // without vertical action and 3 and 4 with it, the higher of each pair having the
            // secondary eccentricity. The number must match the order of the settings in
            // TrattiSismici.
            const int config = !dorarSimultanei ? 0 : !sismaZ ? (eccSec ? 2 : 1) : (eccSec ? 4 : 3);
            v = SimboloSismico(colonna, config, riga);
        }
    }
    for (std::size_t i = 0; i < v.size() && i < simboli.size(); ++i)
        simboli[i] = v[i];
    // Cut at the first empty code.
    for (std::size_t i = 0; i < simboli.size(); ++i)
        if (simboli[i] == SimI::SI_Nessuno) {
            // The result holds only real codes, so its length is the number of symbols to print; a
            // cell without symbols becomes an empty list.
            simboli.resize(i);
            break;
        }
}

std::string TestoSimboloInviluppo(TSimboloInviluppo s, float percSismaSec)
{
    switch (s) {
    case SimI::SI_Nessuno: return "";
    case SimI::SI_Zero: return "0";
    case SimI::SI_Uno: return "1";
    case SimI::SI_G1ns: return "γG1ns";
    case SimI::SI_Qns: return "γQns";
    case SimI::SI_G1s: return "γG1s";
    case SimI::SI_Qs: return "γQs";
    case SimI::SI_I: return "γI";
    case SimI::SI_E: return "γE";
    case SimI::SI_EG: return "γEG";
    case SimI::SI_EQ: return "γEQ";
    case SimI::SI_Psi0: return "ψ0";
    case SimI::SI_Psi1: return "ψ1";
    case SimI::SI_Psi2: return "ψ2";
    case SimI::SI_PercSec: {
        char b[32];
        // The share is kept as a percentage and printed as a factor: 30 becomes "0.30".
        std::snprintf(b, sizeof b, "%.2f", static_cast<double>(percSismaSec) / 100.0);
        return b;
    }
    case SimI::SI_Meno: return "-";
    case SimI::SI_G2ns: return "γG2ns";
    case SimI::SI_G2s: return "γG2s";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

TDimensioniImmagine AdattaDimensioni(int larghezza, int altezza, int boxLarghezza, int boxAltezza)
{
    // A picture without area gives 0 × 0 and avoids a division by zero.
    if (larghezza <= 0 || altezza <= 0)
        return {};
    // The smaller ratio keeps both sides inside the box and the proportions intact: 1000 × 500 in
    // 688 × 396 compares 0.792 with 0.688 and becomes 688 × 344. Small pictures are enlarged, 100
    // × 100 in 600 × 600 filling the box.
    const long double f = std::min(static_cast<long double>(boxAltezza) / altezza,
                                   static_cast<long double>(boxLarghezza) / larghezza);
    // std::nearbyint rounds half to even in the default rounding mode.
    return {static_cast<int>(std::nearbyintl(larghezza * f)), static_cast<int>(std::nearbyintl(altezza * f))};
}

vantor::TBitmap AdattaBitmap(const vantor::TBitmap& sorgente, int boxLarghezza, int boxAltezza)
{
    const auto d = AdattaDimensioni(sorgente.Width(), sorgente.Height(), boxLarghezza, boxAltezza);
    vantor::TBitmap b(d.larghezza, d.altezza);
    for (int y = 0; y < d.altezza; ++y)
        for (int x = 0; x < d.larghezza; ++x) {
            // The copy's corners on the source's corners.
            auto da = [](int i, int n, int N) {
                // Uses n - 1 steps over N - 1, so the first and last pixels fall on the source's
                // own and the index never passes N - 1: from 1000 to 688 pixels, 0 gives 0 and 687
                // gives 999. A side of one pixel takes the source's first, since n - 1 would be
                // zero.
                return n <= 1 ? 0 : static_cast<int>(std::lround(static_cast<double>(i) * (N - 1) / (n - 1)));
            };
            const int sx = da(x, d.larghezza, sorgente.Width());
            const int sy = da(y, d.altezza, sorgente.Height());
            b.SetPixel(x, y, sorgente.Pixel(sx, sy));
        }
    return b;
}

void LeggiTipologiaSezioneGenerale(TOvrum& r, const nubrel::TInputMovra* modello, int indice, vantor2::TSezione& out)
{
    if (modello != nullptr)
        modello->EditorTipologie.getTipologia(indice, r.Tipo);
    // The record keeps just the last type read: without a model `indice` has no effect and `out`
    // receives that one, whatever index it was read for.
    out = r.Tipo;
}

} // namespace ovrum
