/*
 * Turns a model change into the results it makes stale, then removes or marks the files that hold
 * them. A packed change code is mapped to a level, the level to a set of flags, and the flags zero
 * the states in the general data; the zero states later select the file suffixes to delete.
 * Designed joints take a separate path, with small mark files beside the data recording whether
 * they need checking again or were dropped. Those marks depend on what exists on disk, so they
 * must be settled before the joints' files are deleted.
 */
#include "platform/nubrel/Invalidazione.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Errori.h"

namespace nubrel {

// The code is packed by bytes: the lowest is sub, the next op, the third qual. The result selects
// a row in StatiDelLivello and is not a scale of severity: 2 sets all five flags, while 3 and 4
// set fewer. For example 0x010C04 gives op 12, sub 4, qual 1 and so level 1; the same code with
// qual 0 gives 2.
int LivelloInvalidazione(int32_t info, bool valutazionePGA)
{
    // Assessment overrides the code completely, so even op 0, which otherwise yields 0, becomes a
    // full reset.
    if (valutazionePGA)
        return 2;
    const int op = (info >> 8) & 0xFF, sub = info & 0xFF, qual = (info >> 16) & 0xFF;
    switch (op) {
    case 0: return 0;
    case 3: case 6: case 10: case 15: case 4: return (sub != 0 && sub != 2) ? 2 : 0;
    case 12: case 13: return (sub == 4 && qual == 1) ? 1 : 2;
    case 14: return 4;
    case 28: case 29: return 3;
    // An operation not listed falls to the widest reset, so a new code clears too much rather than
    // too little until it gets its own case.
    default: return 2;
    }
}

TStatiAzzerati StatiDelLivello(int livello)
{
    switch (livello) {
    case 1: return {false, false, false, true, false};
    case 2: return {true, true, true, true, true};
    case 3: return {false, false, true, true, true};
    case 4: return {false, true, true, true, true};
    default: return {};
    }
}

// Separates joints that must be dropped from joints that can stay and be checked again. It works
// from the same level as ValutaModifica, so a change that does not clear the joints' state has no
// effect on them.
TEffettoUnioni EffettoModificaSulleUnioni(int32_t info, bool valutazionePGA)
{
    const int livello = LivelloInvalidazione(info, valutazionePGA);
    if (!StatiDelLivello(livello).UnioniForza)
        return TEffettoUnioni::Nessuno;
    // Under assessment every change clears the calculation: one that would
    // clear nothing else leaves the joints' members as they were.
    if (LivelloInvalidazione(info, false) <= 1)
        return TEffettoUnioni::DaVerificare;
    // Only the element kind decides here: for these four kinds the joints stay and are checked
    // again, for the others they are annulled.
    switch ((info >> 8) & 0xFF) {
    case CodiceElemento::DatiVerifica:
    case CodiceElemento::Carichi:
    case CodiceElemento::Consolidamenti:
    case CodiceElemento::Armature: return TEffettoUnioni::DaVerificare;
    default: return TEffettoUnioni::Annullate;
    }
}

TEsitoInvalidazione ValutaModifica(int32_t info, bool valutazionePGA)
{
    TEsitoInvalidazione e;
    e.Livello = LivelloInvalidazione(info, valutazionePGA);
    e.Azzerati = StatiDelLivello(e.Livello);
    e.Unioni = EffettoModificaSulleUnioni(info, valutazionePGA);
    const int op = (info >> 8) & 0xFF, qual = (info >> 16) & 0xFF;
    // The two masks overlap: with op 1, qual 2 or 4 raises both flags, while qual 16 or 32 raises
    // only the PGA one.
    if (op == 1) {
        e.ResetPreferenzeVerifiche = (qual & (2 | 4)) != 0;
        e.AggiornaPreferenzePGA = (qual & (2 | 4 | 16 | 32)) != 0;
    }
    return e;
}

// Changes only the states in memory and touches no file. States outside the level keep their
// value, and the returned outcome lets the caller act on the joints and preferences.
TEsitoInvalidazione ApplicaModifica(TStrutturaDatiGenerali& d, int32_t info)
{
    // Any intervention type other than Progetto counts as assessment.
    const auto e = ValutaModifica(info, d.Codici.TipoIntervento != TTipoCalcoloIndicatore::Progetto);
    auto& s = d.Stati;
    if (e.Azzerati.Calcolo) s.StatoCalcolo = 0;
    if (e.Azzerati.MeccanismiLocali) s.StatoMeccanismiLocali = 0;
    if (e.Azzerati.Verifiche) s.StatoVerifiche = 0;
    if (e.Azzerati.Graficizzazione) s.StatoGraficizzazione = 0;
    if (e.Azzerati.UnioniForza) s.StatoUnioniForza = 0;
    return e;
}

std::vector<std::string> SuffissiFileGraficizzazione()
{
    return {".DistintaFerri", ".DistintaFerriRec", ".TabPil", ".FerriTelaioMOD", ".FacciateMur", ".FerriTravate"};
}

std::vector<std::string> SuffissiFileUDF()
{
    return {".3dUnioniN", ".3dUnioniT", ".3dUnioniU", ".3dQuillet", ".UnioniDiForza", ".Unione*.rtf", ".Unione*.dxf"};
}

std::vector<std::string> SuffissiFileCalcoloCatCin() { return {".calcCatCin", ".calMurCatCin"}; }

// Includes the graphic files' suffixes, and SuffissiFileCalcolo in turn includes this list, so
// clearing a wider result also removes what was derived from it.
std::vector<std::string> SuffissiFileVerifiche(uint8_t tipoAnalisi)
{
    std::vector<std::string> r = {
        ".Campate", ".Campate2", ".TabTraSer", ".TabTraRepBeam", ".TabTraTbs2", ".TabTraTbs", ".PannIrrig", ".ArchiTravi",
        ".archivolte", ".volte", ".archi", ".Colonne", ".NodiStru", ".NodiGerRes", ".ColonneMod", ".GerResRis",
        ".ColonneMomMin", ".NodiStaffe", ".NodiStruPassi",
        ".Pareti", ".Pareti_RisVer", ".Platee", ".PlateeRis", ".Plinti", ".Tamponamenti", ".PlintiGlob", ".PlintiGlob2",
        ".SolaiTC", ".StcRis", ".Balconi", ".BalRis", ".CtrlStru", ".Eq_Globale", ".VerificaSLD", ".VerificaSLD2",
        ".VerificaSLO2", ".VerificaSLEr2", ".VerificaSLEf2", ".VerificaSLEq2", ".VerificaSLD3", ".VerificaSLO3",
        ".VerificaSLEr3", ".VerificaSLEf3", ".VerificaSLEq3", ".VerificaBeam", ".FerriMurArm", ".Ovrum", ".SIERC",
        ".TimbroVerifiche", ".VerificheInCorso"};
    // Under non-linear static analysis the SI-ERC data file is kept.
    if (tipoAnalisi != 2)
        r.push_back(".DatiSierc");
    r.insert(r.end(), {".Carpenteria_*", ".Travate", ".Pilastrate", ".ImpGeo", ".SismaBonus_raw", ".SismaBonus_txt"});
    // The force connections are the engineer's design: a reset of the
    // checks leaves them to be checked again (SegnaUnioniDaVerificare).
    for (auto& s : SuffissiFileGraficizzazione()) r.push_back(s);
    return r;
}

std::vector<std::string> SuffissiFileCalcolo(uint8_t tipoAnalisi)
{
    std::vector<std::string> r = {".calcolazione*", ".inviluppi", ".inviluppiTel", ".iet"};
    for (auto& s : SuffissiFileVerifiche(tipoAnalisi)) r.push_back(s);
    return r;
}

// Reads the states, not the change, so it must run after ApplicaModifica has zeroed them. A state
// of 0 means its files are no longer valid.
std::vector<std::string> SuffissiDaEliminare(const TStrutturaDatiGenerali& d)
{
    const auto& s = d.Stati;
    const uint8_t an = d.Codici.TipoAnalisi;
    std::vector<std::string> r;
    // The lists contain one another, so with both StatoCalcolo and StatoVerifiche at 0 the same
    // suffix arrives twice; it is kept once, at its first position.
    auto aggiungi = [&r](const std::vector<std::string>& v) {
        for (const auto& x : v)
            if (std::find(r.begin(), r.end(), x) == r.end())
                r.push_back(x);
    };
    if (s.StatoCalcolo == 0) aggiungi(SuffissiFileCalcolo(an));
    if (s.StatoMeccanismiLocali == 0) aggiungi(SuffissiFileCalcoloCatCin());
    if (s.StatoVerifiche == 0) aggiungi(SuffissiFileVerifiche(an));
    if (s.StatoGraficizzazione == 0) aggiungi(SuffissiFileGraficizzazione());
    if (s.StatoUnioniForza == 0) aggiungi(SuffissiFileUDF());
    return r;
}

namespace {
// '*' matches any run of characters.
bool Corrisponde(const std::string& modello, const std::string& testo)
{
    std::size_t p = 0, t = 0, stella = std::string::npos, ritorno = 0;
    while (t < testo.size()) {
        // Remembers the last star and where its run began, letting the run start empty. On a later
        // mismatch the run grows by one character and matching resumes after the star. With
        // ".Unione*.rtf" and ".Unione1.rtf", '1' fails against '.', the run takes it, and ".rtf"
        // then matches to the end.
        if (p < modello.size() && modello[p] == '*') { stella = p++; ritorno = t; }
        else if (p < modello.size() && modello[p] == testo[t]) { ++p; ++t; }
        else if (stella != std::string::npos) { p = stella + 1; t = ++ritorno; }
        else return false;
    }
    while (p < modello.size() && modello[p] == '*') ++p;
    return p == modello.size();
}
} // namespace

// Treats what follows the base name in each file name as the text to match, and returns how many
// files were removed. A file that cannot be removed is just not counted, so callers that need
// certainty must check for themselves.
int EliminaFileSuffissi(const std::filesystem::path& base, const std::vector<std::string>& suffissi)
{
    namespace fs = std::filesystem;
    // A bare name such as "casa" has no parent path, and an empty path cannot be listed.
    const fs::path cartella = base.parent_path().empty() ? fs::path(".") : base.parent_path();
    const std::string nomeBase = base.filename().string();
    std::error_code ec;
    if (!fs::is_directory(cartella, ec))
        return 0;
    int n = 0;
    for (const auto& voce : fs::directory_iterator(cartella, ec)) {
        if (!voce.is_regular_file(ec))
            continue;
        const std::string nome = voce.path().filename().string();
        if (nome.rfind(nomeBase, 0) != 0)
            continue;
        // The remainder is matched from its first character, so with base "casa" the file
        // "casa2.volte" leaves "2.volte", which ".volte" does not match. Models whose names merely
        // begin alike keep their files.
        const std::string coda = nome.substr(nomeBase.size());
        for (const auto& s : suffissi)
            if (Corrisponde(s, coda)) {
                if (fs::remove(voce.path(), ec))
                    ++n;
                // One match is enough; going on could try to remove the same file again through
                // another pattern.
                break;
            }
    }
    return n;
}

// The name does not include the model's base name, so models in the same working folder share this
// file.
std::filesystem::path FileDatiUnioniLegno(const std::filesystem::path& cartellaLavoro)
{
    return cartellaLavoro / "Kalder" / "kdq_udf.gen";
}

std::filesystem::path FileUnioniLegnoAnnullate(const std::filesystem::path& cartellaLavoro)
{
    // Named as the designer's files, so that the deletion of its data
    // files takes it with them (and a later change leaves it again).
    return cartellaLavoro / "Kalder" / "kdq_udf.annullate";
}

// Drops the kept timber joints and leaves the mark in their place. A mark already present without
// data is written again and still gives true; false means there was neither.
bool AnnullaUnioniLegnoConservate(const std::filesystem::path& cartellaLavoro)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto dati = FileDatiUnioniLegno(cartellaLavoro), segno = FileUnioniLegnoAnnullate(cartellaLavoro);
    if (!fs::exists(dati, ec) && !fs::exists(segno, ec))
        return false;
    fs::remove(dati, ec);
    // The mark is written only once the data are known to be gone, so the two do not contradict
    // each other.
    if (ec || fs::exists(dati, ec))
        throw vantor::EErroreIO("Impossibile eliminare i dati delle unioni in legno \"" + dati.string() + "\"");
    SegnaUnioniLegnoAnnullate(cartellaLavoro);
    return true;
}

void SegnaUnioniLegnoAnnullate(const std::filesystem::path& cartellaLavoro)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto segno = FileUnioniLegnoAnnullate(cartellaLavoro);
    fs::create_directories(segno.parent_path(), ec);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its existence is tested.
    std::ofstream(segno, std::ios::binary)
        << "Modello modificato dopo il progetto delle unioni in legno: unioni da progettare di nuovo\n";
    if (!fs::exists(segno, ec))
        throw vantor::EErroreIO("Impossibile scrivere \"" + segno.string() + "\"");
}

// Matches whole file names without a base prefix, which is why these patterns lack the leading dot
// of those in SuffissiFileUDF.
bool FileDelProgettistaLegno(const std::string& nome)
{
    for (const char* m : {"kdq_udf.*", "Unione*.dxf", "Unione*.rtf"})
        if (Corrisponde(m, nome))
            return true;
    return false;
}

// Deletes only names the designer is known to produce and reports the rest, subfolders included,
// as kept. A missing folder gives an empty outcome.
TEsitoCartellaUnioniLegno EliminaFileProgettistaLegno(const std::filesystem::path& cartellaLavoro)
{
    namespace fs = std::filesystem;
    TEsitoCartellaUnioniLegno e;
    const fs::path cartella = FileDatiUnioniLegno(cartellaLavoro).parent_path();
    std::error_code ec;
    if (!fs::is_directory(cartella, ec))
        return e;
    // Names are collected first and removed afterwards, because deleting entries during the
    // listing can change what the iterator returns. It also means that a listing that fails
    // halfway deletes nothing.
    std::vector<fs::path> propri;
    for (auto it = fs::directory_iterator(cartella, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string nome = it->path().filename().string();
        if (FileDelProgettistaLegno(nome))
            propri.push_back(it->path());
        else
            e.Conservati.push_back(nome);
    }
    // A folder that cannot be read: nothing of it is known to be gone.
    if (ec) {
        e.NonEliminati.push_back(cartella.filename().string());
        return e;
    }
    for (const auto& p : propri) {
        std::error_code e2;
        fs::remove(p, e2);
        // The status of the link itself is read, so a symbolic link whose target is gone still
        // counts as present.
        if (e2 || fs::exists(fs::symlink_status(p, e2)))
            e.NonEliminati.push_back(p.filename().string());
    }
    // Directory order is unspecified; sorting gives the same lists and messages each time.
    std::sort(e.Conservati.begin(), e.Conservati.end());
    std::sort(e.NonEliminati.begin(), e.NonEliminati.end());
    if (e.Conservati.empty() && e.NonEliminati.empty())
        fs::remove(cartella, ec);
    return e;
}

// An empty result means there is nothing to report, and EliminaFileUnioniDiForza relies on that to
// decide whether to throw.
std::string TestoFileLegnoNonEliminati(const std::filesystem::path& cartellaLavoro,
                                       const TEsitoCartellaUnioniLegno& e)
{
    if (e.NonEliminati.empty())
        return {};
    std::string elenco;
    for (const auto& n : e.NonEliminati)
        elenco += (elenco.empty() ? "" : ", ") + n;
    return "Impossibile eliminare i file delle unioni in legno progettate prima della modifica del modello nella "
           "cartella \"" +
           FileDatiUnioniLegno(cartellaLavoro).parent_path().string() + "\" (" + elenco +
           "): controllare i permessi della cartella; le unioni sono segnate da progettare di nuovo.";
}

std::filesystem::path FileUnioniDaVerificare(const std::filesystem::path& base)
{
    // Appended as text, since replacing the extension would turn a base like "casa.v2" into
    // "casa".
    return base.string() + ".UnioniDaVerificare";
}

std::filesystem::path FileUnioniAnnullate(const std::filesystem::path& base)
{
    return base.string() + ".UnioniAnnullate";
}

// Steel joints are looked up by the model's base name, timber ones in the working folder; either
// is enough.
bool UnioniConservate(const std::filesystem::path& base)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path lavoro = base.parent_path().empty() ? fs::path(".") : base.parent_path();
    return fs::exists(base.string() + ".UnioniDiForza", ec) || fs::exists(FileDatiUnioniLegno(lavoro), ec);
}

namespace {
// Replaces any earlier mark, then reads it back to catch a write that was cut short. Only the
// first line is compared, so the text must not contain a line break or the check throws.
void ScriviSegno(const std::filesystem::path& segno, const std::string& testo)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::ofstream(segno, std::ios::binary | std::ios::trunc) << testo << "\n";
    if (!fs::exists(segno, ec) || TestoSegnoUnioni(segno) != testo)
        throw vantor::EErroreIO("Impossibile scrivere \"" + segno.string() + "\"");
}
} // namespace

bool SegnaUnioniDaVerificare(const std::filesystem::path& base, const std::string& motivo)
{
    if (!UnioniConservate(base))
        return false;
    ScriviSegno(FileUnioniDaVerificare(base),
                "Unioni di forza progettate conservate, da verificare di nuovo: " + motivo);
    return true;
}

// A missing or empty mark gives an empty string, not an error.
std::string TestoSegnoUnioni(const std::filesystem::path& segno)
{
    std::ifstream f(segno, std::ios::binary);
    std::string riga;
    std::getline(f, riga);
    return riga;
}

std::filesystem::path FileUnioniDiForza(const std::filesystem::path& base)
{
    return base.string() + ".UnioniDiForza";
}

// Returns the file's version only when it is above the one this program reads. Zero therefore
// covers a readable version as well as a file that is absent or shorter than four bytes.
int32_t VersioneUnioniPiuRecente(const std::filesystem::path& base)
{
    std::ifstream in(FileUnioniDiForza(base), std::ios::binary);
    unsigned char b[4] = {};
    if (!in || !in.read(reinterpret_cast<char*>(b), 4))
        return 0;
    // Assembled byte by byte, lowest first, so the result does not depend on the machine's byte
    // order: 1, 2, 0, 0 gives 513. The unsigned casts keep the shift by 24 out of the sign bit of
    // an int.
    const int32_t v = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
    return v > VersioneUnioniDiForzaLetta ? v : 0;
}

std::string TestoUnioniPiuRecenti(const std::filesystem::path& file, int32_t versione)
{
    return "Il file delle unioni di forza \"" + file.string() +
           "\" è stato scritto da una versione più recente del programma (versione " + std::to_string(versione) +
           ", questa legge la " + std::to_string(VersioneUnioniDiForzaLetta) +
           "): non viene letto né modificato; le unioni dei nodi in acciaio restano non verificate";
}

// Must be called while the joints' file still exists, since its presence is what shows there was
// something to drop.
bool SegnaUnioniAnnullate(const std::filesystem::path& base, const std::string& motivo)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(base.string() + ".UnioniDiForza", ec))
        return false;
    // A later release's joints stay: nothing says they were dropped.
    if (VersioneUnioniPiuRecente(base) != 0)
        return false;
    ScriviSegno(FileUnioniAnnullate(base), "Unioni di forza in acciaio eliminate: " + motivo + "; progettarle di nuovo.");
    // The recheck mark goes only after the new one is written; if that write throws, the earlier
    // mark survives.
    fs::remove(FileUnioniDaVerificare(base), ec);
    return true;
}

// Removes the steel joints' files and the timber designer's files, leaving marks that they must be
// designed again. The count returned covers only the files matched by base name, not the timber
// ones.
int EliminaFileUnioniDiForza(const std::filesystem::path& base)
{
    namespace fs = std::filesystem;
    SegnaUnioniAnnullate(base);
    // A joints' file of a later release is the engineer's design this
    // program cannot read: it stays, the files made from it go.
    auto suffissi = SuffissiFileUDF();
    if (VersioneUnioniPiuRecente(base) != 0)
        std::erase(suffissi, std::string(".UnioniDiForza"));
    const int n = EliminaFileSuffissi(base, suffissi);
    const fs::path lavoro = base.parent_path().empty() ? fs::path(".") : base.parent_path();
    std::error_code ec;
    // Designs kept, or a mark not yet read: the mark stays after the
    // designer's files go.
    const bool legno = fs::exists(FileDatiUnioniLegno(lavoro), ec) || fs::exists(FileUnioniLegnoAnnullate(lavoro), ec);
    const auto e = EliminaFileProgettistaLegno(lavoro);
    // Creates the folder again if the deletion removed it as empty.
    if (legno)
        SegnaUnioniLegnoAnnullate(lavoro);
    // Thrown last, so that the marks are already on disk when the caller learns that some files
    // remain.
    if (const auto t = TestoFileLegnoNonEliminati(lavoro, e); !t.empty())
        throw vantor::EErroreIO(t);
    return n;
}

} // namespace nubrel
