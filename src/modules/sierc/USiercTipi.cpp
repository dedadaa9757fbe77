/*
 * Turns values into the text lines of a sectioned data file and back, and decides which checked
 * elements can be picked and under which kind. On the way out the Fmt helpers make the values,
 * AccodaValoriSezione puts the count before them and ScriviRigheFile stores the lines. On the way
 * in LeggiRigheFile feeds LeggiSezioniSierc, which walks IntestazioniSezioniSierc in order. Picks
 * live in a vector indexed by element number: AssegnaTipo sets them, ScelteDaDatiVer collects them
 * and RipristinaTipi puts them back. No state is kept between calls, and file or format errors
 * leave as vantor::EMovra.
 */
#include "modules/sierc/USiercTipi.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>

#include <fmt/format.h>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace fs = std::filesystem;

namespace sierc {

// Rows stand in the order of the kind codes: row 0 for none, 1 to 4 columns, 5 to 8 floor beams, 9
// to 12 roof beams, 13 the wall. The central column and the wall share one colour, so colour alone
// does not tell them apart.
const std::array<TInfoTipoElemSierc, NumTipiElemSierc> TabInfoTipoElemSierc = {{
    {"Non def.", "Non definito", "Non def.", 128, 128, 128},
    {"Centrale", "Pilastro centrale", "Pil. cen.", 255, 128, 0},
    {"Lungo asse X", "Pilastro di bordo parallelo asse X", "Pil. asse X", 255, 0, 0},
    {"Lungo asse Y", "Pilastro di bordo parallelo asse Y", "Pil. asse Y", 0, 128, 0},
    {"Angolo", "Pilastro angolo", "Pil. ang.", 0, 128, 128},
    {"Lungo asse X", "Piano - Trave di travata interna parallela asse X", "Pia. - Tra. Int. X", 10, 0, 187},
    {"Lungo asse X", "Piano - Trave di travata esterna parallela asse X", "Pia. - Tra. Est. X", 147, 4, 147},
    {"Lungo asse Y", "Piano - Trave di travata interna parallela asse Y", "Pia. - Tra. Int. Y", 41, 79, 141},
    {"Lungo asse Y", "Piano - Trave di travata esterna parallela asse Y", "Pia. - Tra. Est. Y", 114, 70, 37},
    {"Lungo asse X", "Copertura - Trave di travata interna parallela asse X", "Cop. - Tra. Int. X", 109, 102, 255},
    {"Lungo asse X", "Copertura - Trave di travata esterna parallela asse X", "Cop. - Tra. Est. X", 251, 117, 251},
    {"Lungo asse Y", "Copertura - Trave di travata interna parallela asse Y", "Cop. - Tra. Int. Y", 130, 164, 219},
    {"Lungo asse Y", "Copertura - Trave di travata esterna parallela asse Y", "Cop. - Tra. Est. Y", 213, 162, 123},
    {"Parete sismica", "Parete sismica", "Parete sismica", 255, 128, 0},
}};

// The checks are ranges, so they hold only while the codes of a family stay contiguous and in the
// order of TabInfoTipoElemSierc. Pilastri and Colonna admit the same kinds.
bool TipoAmmesso(TVisVerSelElem famiglia, uint8_t tipo)
{
    if (tipo == checkdata::TDatiSierc_TipoElem_None)
        return true;
    switch (famiglia) {
    case TVisVerSelElem::SelElem_Pilastri:
    case TVisVerSelElem::SelElem_Colonna:
        return tipo >= checkdata::TDatiSierc_TipoElem_PilCen && tipo <= checkdata::TDatiSierc_TipoElem_PilAng;
    case TVisVerSelElem::SelElem_Travi:
        return tipo >= checkdata::TDatiSierc_TipoElem_PiaTraIntX && tipo <= checkdata::TDatiSierc_TipoElem_CopTraEstY;
    case TVisVerSelElem::SelElem_Pareti:
        return tipo == checkdata::TDatiSierc_TipoElem_Parete;
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

std::string DescrizioneTipoElemSierc(uint8_t tipo)
{
    switch (tipo) {
    case checkdata::TDatiSierc_TipoElem_PilCen: return "Pilastro interno";
    case checkdata::TDatiSierc_TipoElem_PilSuX: return "Pilastro esterno lungo x";
    case checkdata::TDatiSierc_TipoElem_PilSuY: return "Pilastro esterno lungo y";
    case checkdata::TDatiSierc_TipoElem_PilAng: return "Pilastro d'angolo";
    default: break;
    }
    // The four floor beam codes come just before the four roof ones, so two range tests are
    // enough. The wall kind matches neither and ends in the empty text.
    if (tipo >= checkdata::TDatiSierc_TipoElem_PiaTraIntX && tipo <= checkdata::TDatiSierc_TipoElem_PiaTraEstY)
        return "Solaio tipo";
    if (tipo >= checkdata::TDatiSierc_TipoElem_CopTraIntX && tipo <= checkdata::TDatiSierc_TipoElem_CopTraEstY)
        return "Ultimo solaio";
    return {};
}

std::string DescrizioneDirezioneTrave(uint8_t tipo)
{
    if (tipo < checkdata::TDatiSierc_TipoElem_PiaTraIntX || tipo > checkdata::TDatiSierc_TipoElem_CopTraEstY)
        return {};
    static const char* const testi[4] = {"Interna X", "Esterna X", "Interna Y", "Esterna Y"};
    // Floor and roof beams repeat the same order (interior X, exterior X, interior Y, exterior Y),
    // so the remainder drops the level. For CopTraIntY the offset is 6, and 6 % 4 = 2 gives
    // "Interna Y". The range test above keeps the subtraction from going negative.
    return testi[(tipo - checkdata::TDatiSierc_TipoElem_PiaTraIntX) % 4];
}

double ValorePerDirezioneParete(double xi, double yi, double xf, double yf, double valoreX, double valoreY)
{
    constexpr double pi = 3.14159265358979323846;
    // Taking the angle from a full turn mirrors it, and the two y sectors are mirror images of
    // each other, so the choice does not change. An angle of pi/2 becomes 3*pi/2, which lies
    // between 5*pi/4 and 7*pi/4 and gives valoreY; an angle of 0 becomes 2*pi, outside both
    // sectors, and gives valoreX.
    const double teta = 2 * pi - vantor::Matematica::RotazRad(xi, yi, xf, yf);
    const bool lungoY = (pi / 4 < teta && teta < 3 * pi / 4) || (5 * pi / 4 < teta && teta < 7 * pi / 4);
    return lungoY ? valoreY : valoreX;
}

// The inner braces take decimali as the precision, so 3.14159 with 3 gives "3.142". A negative
// precision makes fmt throw.
std::string FmtF(double v, int decimali)
{
    // The C locale of fmt keeps "." whatever the user's locale is, as the
    // module window reads it back.
    return fmt::format("{:.{}f}", v, decimali);
}
std::string FmtI(int64_t v) { return fmt::format("{}", v); }
std::string FmtB(bool v) { return v ? "true" : "false"; }

// The reader compares these with whole lines and in this order, so changing a character or moving
// an entry makes files already written unreadable.
const std::array<const char*, NumSezioniSierc> IntestazioniSezioniSierc = {
    "//DATI GENERALI",
    "//INPUT SISMICO",
    "//CONDIZIONI STRATIGRAFICHE E TOPOGRAFICHE",
    "//GEOMORFOLOGIA",
    "//TIPOLOGIA/DESTINAZIONE D'USO",
    "//CARICHI DI PROGETTO E COMBINAZIONI",
    "//FONDAZIONI",
    "//GEOMETRIA",
    "//REGOLARITA'",
    "//IDENTIFICAZIONE STRUTTURALE",
    "//CA-DATI STRUTTURALI",
    "//CA-DATI TRAVI",
    "//CA-DATI TRAVI (//ARMATURE LONGITUDINALI TRAVI)",
    "//CA-DATI TRAVI (//ARMATURE TRASVERSALE)",
    "//CA-DATI TRAVI (//RISULTATI ANALISI)",
    "//CA-PILASTRI",
    "//CA-DATI PILASTRI",
    "//CA-DATI PILASTRI (Armature Longitudinali)",
    "//CA-DATI PILASTRI (Armature Trasversali)",
    "//CA-DATI PILASTRI (Risultati Analisi)",
    "//CA-PARETI",
    "//CA-DATI PARETI",
    "//TAMPONATURE",
};

// The header line is left to the caller. An empty section still gets its "0", without which the
// reader would take the next header for a count. Values "a" and "b" become "2", "a", "b".
void AccodaValoriSezione(const std::vector<std::string>& valoriSezione, std::vector<std::string>& righe)
{
    righe.push_back(FmtI(static_cast<int64_t>(valoriSezione.size())));
    righe.insert(righe.end(), valoriSezione.begin(), valoriSezione.end());
}

// The index i moves once over the lines: header, count, then as many values as declared. Values
// are skipped by count and not searched for the next header, so a value may itself look like one.
// The result has one entry per header of the table, or an exception is thrown.
std::vector<TSezioneSierc> LeggiSezioniSierc(const std::vector<std::string>& righe, bool ammettiCoda)
{
    std::vector<TSezioneSierc> out;
    std::size_t i = 0;
    for (int s = 0; s < NumSezioniSierc; ++s) {
        const std::string atteso = IntestazioniSezioniSierc[static_cast<std::size_t>(s)];
        if (i >= righe.size())
            throw vantor::EMovra(fmt::format("File SI-ERC incompleto: manca la sezione \"{}\".", atteso));
        if (righe[i] != atteso)
            throw vantor::EMovra(fmt::format("File SI-ERC danneggiato: alla riga {} si attendeva \"{}\", trovato \"{}\".",
                                             i + 1, atteso, righe[i]));
        ++i;
        if (i >= righe.size())
            throw vantor::EMovra(fmt::format("File SI-ERC incompleto: manca il numero di valori della sezione \"{}\".",
                                             atteso));
        const std::string& t = righe[i];
        std::size_t n = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), n);
        // The second test refuses text left after the digits, such as "12a". Blanks or a sign in
        // front, an empty line and a number too large for size_t already fail in from_chars.
        if (r.ec != std::errc{} || r.ptr != t.data() + t.size())
            throw vantor::EMovra(fmt::format("File SI-ERC danneggiato: alla riga {} il numero di valori della sezione "
                                             "\"{}\" non è un intero (\"{}\").", i + 1, atteso, t));
        ++i;
        // Here i is at most righe.size(), so the subtraction cannot wrap, while i + n could with a
        // huge count. With 10 lines and i = 8, a count of 3 is refused because 2 lines are left.
        if (n > righe.size() - i)
            throw vantor::EMovra(fmt::format("File SI-ERC danneggiato: la sezione \"{}\" dichiara {} valori, ne restano {}.",
                                             atteso, n, righe.size() - i));
        TSezioneSierc sez{atteso, {}};
        sez.Valori.assign(righe.begin() + static_cast<std::ptrdiff_t>(i),
                          righe.begin() + static_cast<std::ptrdiff_t>(i + n));
        i += n;
        out.push_back(std::move(sez));
    }
    // Allowed trailing lines are only tolerated: they are not part of the result.
    if (i < righe.size() && !ammettiCoda)
        throw vantor::EMovra(fmt::format("File SI-ERC danneggiato: {} righe dopo l'ultima sezione.", righe.size() - i));
    return out;
}

// A last line without a line end is still returned, and a final line end adds no empty line.
std::vector<std::string> LeggiRigheFile(const fs::path& nome)
{
    std::ifstream f(nome, std::ios::binary);
    if (!f)
        throw vantor::EMovra(fmt::format("Impossibile aprire il file \"{}\".", nome.string()));
    std::vector<std::string> righe;
    std::string r;
    while (std::getline(f, r)) {
        // The stream is binary, so the CR of a CR LF pair arrives with the line on every platform.
        // Dropping it lets the exact header comparison work for both line endings.
        if (!r.empty() && r.back() == '\r')
            r.pop_back();
        righe.push_back(std::move(r));
    }
    return righe;
}

// The target keeps its old content until the new one is completely written. The temporary file
// sits in the same folder so that the rename stays within one file system.
void ScriviRigheFile(const fs::path& nome, const std::vector<std::string>& righe)
{
    fs::path tmp = nome;
    tmp += ".tmp";
    {
        // Binary mode keeps Windows from turning the "\r\n" written below into "\r\r\n".
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f)
            throw vantor::EMovra(fmt::format("Impossibile scrivere il file \"{}\".", nome.string()));
        // CR LF, as the string lists of the original wrote their files.
        for (const auto& r : righe)
            f << r << "\r\n";
        // Pushes the buffered text out first, so that a write error such as a full disk shows in
        // the test that follows.
        f.flush();
        if (!f) {
            // Windows does not delete a file that is still open, so the stream is closed before
            // the removal.
            f.close();
            std::error_code ec;
            fs::remove(tmp, ec);
            throw vantor::EMovra(fmt::format("Scrittura del file \"{}\" non riuscita.", nome.string()));
        }
    }
    // The block above has ended, so the stream is closed before the file is renamed.
    std::error_code ec;
    fs::rename(tmp, nome, ec);
    if (ec) {
        fs::remove(tmp, ec);
        throw vantor::EMovra(fmt::format("Impossibile sostituire il file \"{}\".", nome.string()));
    }
}

// Works on the shorter of the two vectors. With rigX {0, 500, 20, 30} the smallest value is 20,
// storey 1 passes as 500 > 200 and storey 2 does not, so the result is 1. Exactly ten times the
// minimum does not count.
int StimaPianiInterrati(const std::vector<double>& rigX, const std::vector<double>& rigY)
{
    const std::size_t n = std::min(rigX.size(), rigY.size());
    if (n < 2)
        return 0;
    double min1 = std::numeric_limits<float>::max(), min2 = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < n; ++i) {
        min1 = std::min(min1, rigX[i]);
        min2 = std::min(min2, rigY[i]);
    }
    int conta = 0;
    // Stops at the first storey that fails, so a stiff storey higher up is not counted.
    for (std::size_t i = 1; i < n; ++i) {
        if (rigX[i] > 10 * min1 || rigY[i] > 10 * min2)
            ++conta;
        else
            break;
    }
    return conta;
}

// Each combination from 1 to numComb lands in one list at most, by the larger absolute value of
// its X and Y coefficients. With 0.3 for X and -1 for Y it goes to SismY, and so does a tie such
// as 1 and 1.
TCombinazioniOfferte ClassificaCombinazioni(int numComb, const std::array<int, 5>& pos,
                                            const std::function<double(int, int)>& coeff)
{
    TCombinazioniOfferte out;
    // A position of 0 reads as a zero coefficient without calling coeff, so the callback never
    // sees an action that is absent.
    auto c = [&](int comb, int p) { return p > 0 ? coeff(comb, p) : 0.0; };
    for (int i = 1; i <= numComb; ++i) {
        bool tuttiZero = true;
        for (int p : pos)
            tuttiZero = tuttiZero && c(i, p) == 0.0;
        const double cx = c(i, pos[0]), cy = c(i, pos[1]);
        if (tuttiZero)
            out.NoSism.push_back(i);
        else if (cx == 0.0 && cy == 0.0)
            continue; // only vertical or further seismic actions: offered nowhere
        else if (std::fabs(cx) <= std::fabs(cy))
            out.SismY.push_back(i);
        else
            out.SismX.push_back(i);
    }
    return out;
}

namespace {
bool RC(uint8_t mater) { return mater == checkdata::MatCA; }
// Whatever the outcome of the check, an element counts as checked once the result is not EV_None.
bool Verificato(uint8_t esito) { return esito != checkdata::EV_None; }
} // namespace

// The material is tested before Mat_CA is read, so the bar flag is consulted only for a reinforced
// concrete span. A span with that flag set is refused.
bool CampataSelezionabile(const checkdata::TCampata& c, bool nodoVisibile)
{
    const auto f = c.FormaTipo();
    return Verificato(c.EsitoVerifica) && RC(c.Mater) &&
           (f == vantor2::TFormaTipologia::Rettangolare || f == vantor2::TFormaTipologia::aT) &&
           !c.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::ManipolazioneFerri) && nodoVisibile;
}

// Circular sections take the place of the T shape that spans admit, and no bar flag is tested.
bool ColonnaSelezionabile(const checkdata::TColonna& c, bool nodoVisibile)
{
    const auto f = c.FormaTipo();
    return Verificato(c.EsitoVerifica) && RC(c.Mater) &&
           (f == vantor2::TFormaTipologia::Rettangolare || f == vantor2::TFormaTipologia::Circolare) && nodoVisibile;
}

// There is no shape or node condition. A non-linear static model replaces only the NewVer and
// Sismica pair; the check result and the material still count.
bool PareteSelezionabile(const checkdata::TParete& p, bool nonLineareStatica)
{
    return Verificato(p.EsitoVerifica) && RC(p.Mater) && (nonLineareStatica || (p.NewVer && p.Sismica));
}

// Entries not named in scelti keep their value, so the caller has to clear them first if old picks
// must go. The kind is not tested against a family, and the last of two picks for one element
// wins.
void RipristinaTipi(const std::vector<TDatiSierc_Elem>& scelti, TVetDatiVer& dati)
{
    for (const auto& e : scelti)
        if (e.IndVer >= 1 && static_cast<std::size_t>(e.IndVer) < dati.size() &&
            dati[static_cast<std::size_t>(e.IndVer)].Pre)
            dati[static_cast<std::size_t>(e.IndVer)].Val = e.TipoElem;
}

// An entry whose kind was cleared to none gives no pick, so the record holds assigned kinds only.
std::vector<TDatiSierc_Elem> ScelteDaDatiVer(const TVetDatiVer& dati)
{
    std::vector<TDatiSierc_Elem> out;
    for (std::size_t n = 1; n < dati.size(); ++n)
        if (dati[n].Pre && dati[n].Val != checkdata::TDatiSierc_TipoElem_None)
            out.push_back({static_cast<int32_t>(n), dati[n].Val});
    return out;
}

// The bounds come first in the condition because the later terms index the vector. Assigning none
// is accepted and clears the pick.
bool AssegnaTipo(TVisVerSelElem famiglia, TVetDatiVer& dati, int numero, uint8_t tipo)
{
    if (numero < 1 || static_cast<std::size_t>(numero) >= dati.size() || !dati[static_cast<std::size_t>(numero)].Pre ||
        !TipoAmmesso(famiglia, tipo))
        return false;
    dati[static_cast<std::size_t>(numero)].Val = tipo;
    return true;
}

} // namespace sierc
