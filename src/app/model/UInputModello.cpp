/*
 * Reads typed values, checks them and applies each edit of the building model as one group of
 * operations that can be taken back whole. The path is the same for nearly every edit: the free
 * functions throw EMovra with an Italian message before the model is touched, then a method of
 * TInputModello runs the change inside Gruppo, which closes the operation or rolls it back. Info
 * builds the event code that travels with the operation, and GestisciModificaModello later reads
 * that code to update the calculation states and call the hooks that delete stale files. The last
 * functions answer questions of the plan view, such as which results belong to an element and
 * which section to offer first.
 */
#include "app/model/UInputModello.h"
#include "platform/vantor/Codifica.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <type_traits>

#include "modeleditor/UInputMod3D.h"
#include "platform/corlin/Tsef_IeT.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor2/Tipologie.h"

namespace movra {
namespace {

using nubrel::CodiceElemento::Aste;
using nubrel::CodiceOperazione::CreatoUno;
using vantor::EMovra;

std::string S(int v) { return std::to_string(v); }

// The stream's default format keeps six significant digits and drops trailing zeros: 300 gives
// "300" and 123.456789 gives "123.457". It is meant for descriptions shown to the user, so never
// read its text back as model data.
std::string Numero(double v)
{
    std::ostringstream o;
    o << v;
    return o.str();
}

// Characters of a UTF-8 text (continuation bytes are not counted).
std::size_t Caratteri(const std::string& t)
{
    // A continuation byte has 10 as its top two bits, so masking with 0xC0 gives 0x80 for it and
    // for no other byte. "perché" takes 7 bytes but counts as 6 characters, which keeps the length
    // limits fair for accented names.
    return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Packs the numbers of the changed fields above bit 16 of the event code, one bit for each number.
// Fields {2, 5} give bit = 4 + 32 = 36, so 36 * 65536 is added. GestisciModificaModello shifts the
// code right by 16 and tests bit 4 to learn that field 2 changed, so both ends must keep this
// layout.
int32_t Info(int elemento, int operazione, const std::vector<int>& campi = {})
{
    int32_t bit = 0;
    for (int c : campi)
        bit |= 1 << c;
    return nubrel::GetEventoModifica_Info(elemento, operazione) + 65536 * bit;
}

// A common net for values about to be narrowed to float: it refuses NaN, infinities and magnitudes
// above 1e7. Callers add their own tighter ranges afterwards, because those plain comparisons
// would let a NaN through.
void ControllaFiniti(std::initializer_list<double> v, const std::string& cosa)
{
    for (double x : v)
        if (!std::isfinite(x) || std::abs(x) > 1e7)
            throw EMovra("Il valore di " + cosa + " non è valido");
}

// Members are numbered from 1 within their storey, and storey 0 is allowed here. The storey must
// be tested first, since numElementi is asked for that same storey to get the upper limit.
void ControllaAstaEsistente(const nubrel::TInputMovra& m, int piano, int num)
{
    if (piano < 0 || piano > nubrel::MaxPiani || num < 1 || num > m.GestioneAste.numElementi(piano))
        throw EMovra("L'asta " + S(num) + " del piano " + S(piano) + " non esiste");
}

} // namespace

// ---------------------------------------------------------------- values

double LeggiNumero(const std::string& testo, const std::string& campo)
{
    std::string t = vantor::Rifila(testo);
    if (t.empty())
        throw EMovra("Manca il valore di " + campo);
    // Both the Italian decimal comma and the point are accepted, because from_chars reads only the
    // point whatever the locale. No thousands separator is understood: "1.234,5" becomes
    // "1.234.5", the parse stops at the second point and the text is refused.
    std::replace(t.begin(), t.end(), ',', '.');
    // from_chars does not accept a leading plus sign, so it is dropped before the parse.
    if (t.front() == '+')
        t.erase(0, 1);
    double v = 0;
    // Success needs three things: no error, the whole text consumed and a finite value. "12abc"
    // fails because the parse stops after 12, "1e999" fails as out of range, and "inf" or "nan",
    // which from_chars does read, fail the finite test.
    const auto [fine, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc{} || fine != t.data() + t.size() || !std::isfinite(v))
        throw EMovra("Il valore di " + campo + " non è un numero valido: \"" + vantor::Rifila(testo) + "\"");
    return v;
}

int LeggiIntero(const std::string& testo, const std::string& campo)
{
    const std::string t = vantor::Rifila(testo);
    if (t.empty())
        throw EMovra("Manca il valore di " + campo);
    int v = 0;
    // Stricter than LeggiNumero: a decimal part or a leading plus leaves characters unread or
    // gives an error, so "3.0" and "+3" are refused. A number too large for an int comes back as
    // an error code and not as a wrapped value.
    const auto [fine, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc{} || fine != t.data() + t.size())
        throw EMovra("Il valore di " + campo + " non è un numero intero valido: \"" + t + "\"");
    return v;
}

// Splits a typed list at spaces, tabs, commas, semicolons and hyphens, so "1-2, 5" gives 1, 2, 5.
// The hyphen is a separator, so no negative number can come out of it. Order and duplicates are
// kept as typed: the order matters for a floor contour, and ControllaContornoSolaio is the one
// that refuses duplicates.
std::vector<int> LeggiElencoInteri(const std::string& testo, const std::string& campo)
{
    std::vector<int> r;
    std::string voce;
    // Closes the entry being collected. Two separators in a row leave an empty entry, which is
    // skipped and not reported, so "1, 2" is read in the same way as "1 2".
    auto chiudi = [&] {
        if (!voce.empty())
            r.push_back(LeggiIntero(voce, campo));
        voce.clear();
    };
    for (char c : testo) {
        if (c == ' ' || c == ',' || c == ';' || c == '-' || c == '\t')
            chiudi();
        else
            voce += c;
    }
    // The last entry has no separator after it, so it must be closed here or it would be lost.
    chiudi();
    if (r.empty())
        throw EMovra("Manca il valore di " + campo);
    return r;
}

// ---------------------------------------------------------------- checks

void ControllaAltezzaPiano(double altezza)
{
    // The test is written as a negated "greater than" because every comparison with NaN is false:
    // in this form NaN is refused, while "altezza <= 0" would let it pass. The same form is used
    // for this reason in many checks below.
    if (!(altezza > 0))
        throw EMovra("L'altezza del piano deve essere maggiore di zero");
    if (altezza > 10000)
        throw EMovra("L'altezza del piano non può superare 10000 cm");
}

void ControllaNomePiano(const std::string& nome)
{
    if (vantor::Rifila(nome).empty())
        throw EMovra("Il nome del piano non può essere vuoto");
    if (Caratteri(nome) > 30)
        throw EMovra("Il nome del piano può avere al massimo 30 caratteri");
}

// `minimo` is the lowest storey the element may stand on. Pillars and new walls pass 1, while
// beams, floors and floor loads pass 0 and so may also lie on the base level, which exists even
// when no storey has been defined.
void ControllaPianoEsistente(const nubrel::TInputMovra& m, int piano, int minimo)
{
    const int n = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    if (n < minimo)
        throw EMovra("Definire prima almeno un piano");
    if (piano < minimo || piano > n)
        throw EMovra("Il piano deve essere compreso tra " + S(minimo) + " e " + S(n));
}

// The empty model gets its own message, because otherwise the range shown to the user would read
// "from 1 to 0".
void ControllaFiloEsistente(const nubrel::TInputMovra& m, int filo)
{
    if (m.FiliFissi.numFili() == 0)
        throw EMovra("Non ci sono fili fissi: inserirli prima");
    if (filo < 1 || filo > m.FiliFissi.numFili())
        throw EMovra("Il filo fisso " + S(filo) + " non esiste (fili da 1 a " + S(m.FiliFissi.numFili()) + ")");
}

void ControllaPosizioneFilo(const nubrel::TInputMovra& m, double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6)
        throw EMovra("Le coordinate del filo fisso devono essere comprese tra -1000000 e 1000000 cm");
    // Two lines count as the same position only when both coordinates are closer than half a
    // centimetre. With a line at (100, 200), the point (100.4, 200.4) is refused, while (100.4,
    // 200.5) is accepted because its Y differs by exactly 0.5.
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f) {
        const auto g = m.FiliFissi.getFilo(f);
        if (std::abs(g.X - x) < 0.5 && std::abs(g.Y - y) < 0.5)
            throw EMovra("Esiste già il filo fisso " + S(f) + " in questa posizione");
    }
}

void ControllaSezioneEsistente(const nubrel::TInputMovra& m, int sezione)
{
    const int n = m.EditorTipologie.numTipologie();
    if (n == 0)
        throw EMovra("Non ci sono tipologie di sezione: definirne almeno una");
    if (sezione < 1 || sezione > n)
        throw EMovra("La sezione " + S(sezione) + " non esiste (tipologie da 1 a " + S(n) + ")");
}

void ControllaTipoSolaioEsistente(const nubrel::TInputMovra& m, int tipo)
{
    const int n = static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio.size());
    if (n == 0)
        throw EMovra("Non ci sono tipi di solaio: definirne almeno uno");
    if (tipo < 1 || tipo > n)
        throw EMovra("Il tipo di solaio " + S(tipo) + " non esiste (tipi da 1 a " + S(n) + ")");
}

void ControllaNumeroMateriale(int numero)
{
    if (numero < 1 || numero > vantor2::NumMaterialiPerTipo)
        throw EMovra("Il numero del materiale deve essere compreso tra 1 e 10");
}

void ControllaSpessoreMuro(double spessore)
{
    if (!(spessore > 0))
        throw EMovra("Lo spessore del muro deve essere maggiore di zero");
    if (spessore > 500)
        throw EMovra("Lo spessore del muro non può superare 500 cm");
}

// Checks a closed contour given as line numbers, with the side from the last vertex back to the
// first implied. The first line must therefore not be repeated at the end: 1, 2, 3, 1 is refused
// as a duplicate.
void ControllaContornoSolaio(const nubrel::TInputMovra& m, const std::vector<int>& fili)
{
    if (fili.size() < 3)
        throw EMovra("Un solaio deve avere almeno 3 vertici");
    if (fili.size() > static_cast<std::size_t>(nubrel::TSol::MaxVertici))
        throw EMovra("Un solaio può avere al massimo 30 vertici");
    // Each vertex must exist before the area loop below reads its coordinates, so this loop has to
    // come first. The search covers only the vertices before the current one, which means the
    // second occurrence is the one reported.
    for (std::size_t i = 0; i < fili.size(); ++i) {
        ControllaFiloEsistente(m, fili[i]);
        if (std::find(fili.begin(), fili.begin() + static_cast<std::ptrdiff_t>(i), fili[i]) != fili.begin() + static_cast<std::ptrdiff_t>(i))
            throw EMovra("Il filo fisso " + S(fili[i]) + " compare due volte nel contorno del solaio");
    }
    // The shoelace sum gives twice the signed area, with the sign telling the direction of the
    // contour. A rectangle of 400 by 500 cm sums to plus or minus 400000, that is 200000 cm². The
    // products are taken in double because the coordinates are cast first.
    double a = 0;
    for (std::size_t i = 0; i < fili.size(); ++i) {
        const auto p = m.FiliFissi.getFilo(fili[i]), q = m.FiliFissi.getFilo(fili[(i + 1) % fili.size()]);
        a += static_cast<double>(p.X) * q.Y - static_cast<double>(q.X) * p.Y;
    }
    // The absolute value accepts contours drawn clockwise or anticlockwise. The limit is 1 cm² and
    // not zero, so that rounding of nearly aligned lines does not pass for an area.
    if (std::abs(a) / 2 < 1.0)
        throw EMovra("I fili fissi del solaio sono allineati: il contorno non racchiude un'area");
}

// Meant for a section about to be added: any section already stored under the same name is a
// conflict, so checking a stored section again would fail against itself. Only the shapes listed
// in the switch pass; the others, Composta among them, are refused here.
void ControllaSezione(const nubrel::TInputMovra& m, const vantor2::TSezione& s)
{
    if (vantor::Rifila(s.Nome).empty())
        throw EMovra("Il nome della sezione non può essere vuoto");
    if (Caratteri(s.Nome) > 40)
        throw EMovra("Il nome della sezione può avere al massimo 40 caratteri");
    if (m.EditorTipologie.Trova(s.Nome) > 0)
        throw EMovra("Esiste già una sezione di nome \"" + s.Nome + "\"");
    int dimensioni = 0;
    switch (vantor2::FormaTipologia(s.Forma)) {
    case vantor2::TFormaTipologia::Rettangolare: dimensioni = 2; break;
    case vantor2::TFormaTipologia::Circolare: dimensioni = 1; break;
    case vantor2::TFormaTipologia::aT: case vantor2::TFormaTipologia::aL: case vantor2::TFormaTipologia::DoppioT: dimensioni = 4; break;
    default: throw EMovra("Forma della sezione non valida: usare R, C, T, L o I");
    }
    // Dimensions are counted from 1, and only those the shape uses are looked at. A circle checks
    // D[1] alone, so whatever its other entries hold is ignored.
    for (int i = 1; i <= dimensioni; ++i) {
        if (!(s.D[i] > 0))
            throw EMovra("Le dimensioni della sezione devono essere maggiori di zero");
        if (s.D[i] > 1000)
            throw EMovra("Le dimensioni della sezione non possono superare 1000 cm");
    }
    if (vantor2::FormaTipologia(s.Forma) == vantor2::TFormaTipologia::aT && s.D[3] < s.D[1])
        throw EMovra("L'ala della sezione a T deve essere larga almeno quanto l'anima");
    // The thicknesses of the T, L and double-T shapes are tested by computing the section's
    // properties: when ParametriSezione throws, its message is replaced with one that speaks of
    // the dimensions the user typed. Rectangles and circles have no thickness to test, so they
    // skip this step.
    if (vantor2::FormaTipologia(s.Forma) != vantor2::TFormaTipologia::Rettangolare && vantor2::FormaTipologia(s.Forma) != vantor2::TFormaTipologia::Circolare) {
        try {
            vantor2::ParametriSezione(s);
        } catch (const EMovra&) {
            throw EMovra("Gli spessori della sezione non sono compatibili con le sue dimensioni");
        }
    }
    ControllaNumeroMateriale(s.NumMateriale);
    // The second material is used, and so checked, only when the material type is 0; for the other
    // types its number may hold anything.
    if (s.TipoMateriale == 0)
        ControllaNumeroMateriale(s.NumMateriale2);
}

void ControllaClasseCls(double fck, double Rck)
{
    if (!(fck > 0))
        throw EMovra("La resistenza caratteristica fck deve essere maggiore di zero");
    if (!(fck >= 8 && fck <= 90))
        throw EMovra("La resistenza caratteristica fck deve essere compresa tra 8 e 90 MPa");
    if (!(Rck > 0))
        throw EMovra("La resistenza cubica Rck deve essere maggiore di zero");
    // Rck as the record keeps it, to 0.1 MPa.
    Rck = std::round(Rck * 10) / 10;
    if (!(Rck > fck))
        throw EMovra("La resistenza cubica Rck deve essere maggiore di fck");
    if (!(Rck <= 2 * fck))
        throw EMovra("La resistenza cubica Rck non è compatibile con fck");
}

// Builds the concrete record for a new class while keeping what the user had set by hand. A field
// that still equals the value of the old class follows the new class; a field that differs is left
// alone and its name goes into Mantenuti, so that the caller can tell the user. Nothing is written
// to the model here.
TClsDaClasse ClsConClasse(const vantor2::TMaterCls& prima, double fck, double Rck)
{
    TClsDaClasse r;
    vantor2::TMaterCls nuovo = vantor2::MaterClsDaClasse(fck, Rck);
    // A record without a strength has no old class to compare with, so the new class is taken
    // whole. Only the Usato mark survives from the old record.
    if (!(prima.fck > 0)) {
        nuovo.Usato = prima.Usato;
        r.Cls = nuovo;
        return r;
    }
    // The panel shows fck to 0.01 MPa: applied as shown, the stored digits
    // (a surveyed 200/1.2) stay.
    const float fckPrima = prima.fck;
    // Both strengths are compared in MPa rounded to two decimals. A stored 200/1.2 = 166.67 is
    // shown as 16.67; typing 16.67 back compares equal, so the stored digits are kept and not
    // replaced by 166.70.
    const bool stessoFck = std::round(double(fckPrima) / 10.0 * 100) / 100 == std::round(fck * 100) / 100;
    // The record as the old class alone would have made it, used as the yardstick for telling
    // derived values from values set by hand. The stored strengths are divided by ten because the
    // function takes MPa.
    const vantor2::TMaterCls classePrima = vantor2::MaterClsDaClasse(fckPrima / 10.0, prima.Rck / 10.0);
    vantor2::TMaterCls c = prima;
    c.fck = stessoFck ? fckPrima : nuovo.fck;
    c.Rck = nuovo.Rck;
    // A relative tolerance of 1e-5, which turns absolute for values below 1 so that very small
    // quantities, such as strains, do not demand equality to the last digit.
    auto uguale = [](float a, float b) { return std::abs(double(a) - double(b)) <= 1e-5 * std::max(std::abs(double(b)), 1.0); };
    auto derivato = [&](float vantor2::TMaterCls::*campo, const char* nome) {
        if (uguale(prima.*campo, classePrima.*campo))
            c.*campo = stessoFck ? prima.*campo : nuovo.*campo;
        else
            r.Mantenuti.push_back(nome);
    };
    // With an unchanged fck the derived values have no reason to move, even if Rck changes, so
    // this whole block is skipped and Mantenuti stays empty.
    if (!stessoFck) {
        derivato(&vantor2::TMaterCls::Ec, "Ec");
        derivato(&vantor2::TMaterCls::G, "G");
        derivato(&vantor2::TMaterCls::fctm, "fctm");
        derivato(&vantor2::TMaterCls::fctk005, "fctk,0.05");
        derivato(&vantor2::TMaterCls::epsC2, "εc2");
        derivato(&vantor2::TMaterCls::epsCu, "εcu");
        // The record's own factors are used when set, otherwise 1.5 and 0.85. For fck = 250
        // daN/cm² these defaults give fcd = 0.85 * 250 / 1.5 = 141.67. fcd is always recomputed
        // here and never reported as kept, because it depends on the new strength and on factors
        // that stay in the record.
        const double gc = c.GammaMc > 0 ? c.GammaMc : 1.5;
        const double acc = c.AlfaCC > 0 ? c.AlfaCC : 0.85;
        // With the class's own factors, the class's own fcd to the digit.
        c.fcd = c.GammaMc == nuovo.GammaMc && c.AlfaCC == nuovo.AlfaCC ? nuovo.fcd
                                                                       : static_cast<float>(acc * c.fck / gc);
    }
    // The class's own name follows the class; a name given by hand stays.
    if (prima.Nome.empty() || prima.Nome == classePrima.Nome || prima.Nome == prima.TipoDaNorm(vantor::TNormativa::DM2018))
        c.Nome = nuovo.Nome;
    r.Cls = c;
    return r;
}

// The strengths are in daN/cm², so a steel with fyk of 450 MPa is entered as about 4500. An ftk
// equal to fyk is accepted, which allows a steel without hardening.
void ControllaAcciaioArmature(const vantor2::TMaterAcciaioArmature& a)
{
    if (vantor::Rifila(a.Nome).empty())
        throw EMovra("Il nome dell'acciaio non può essere vuoto");
    if (!(a.fyk >= 200) || a.fyk > 10000)
        throw EMovra("La tensione di snervamento fyk deve essere compresa tra 200 e 10000 daN/cm²");
    if (!(a.ftk >= a.fyk))
        throw EMovra("La tensione di rottura ftk non può essere minore di fyk");
    if (!(a.Es > 0))
        throw EMovra("Il modulo elastico dell'acciaio deve essere maggiore di zero");
    if (!(a.GammaS >= 1))
        throw EMovra("Il coefficiente di sicurezza dell'acciaio deve essere almeno 1");
}

// Checks the whole floor type, including the data of variants the type may not use, since every
// group of fields is stored together. It does not look at the name's uniqueness:
// AggiungiTipoSolaio and ModificaTipoSolaio do that, because only they know which entry to leave
// out of the comparison.
void ControllaTipoSolaio(const nubrel::TTipoSolaio& t)
{
    if (vantor::Rifila(t.Solaio.Nome).empty())
        throw EMovra("Il nome del tipo di solaio non può essere vuoto");
    if (Caratteri(t.Solaio.Nome) > 20)
        throw EMovra("Il nome del tipo di solaio può avere al massimo 20 caratteri");
    if (!(t.Solaio.Spessore >= 4) || t.Solaio.Spessore > 200)
        throw EMovra("Lo spessore del solaio deve essere compreso tra 4 e 200 cm");
    if (!(t.Solaio.PesoProprio >= 0) || !(t.G2 >= 0) || !(t.Q >= 0))
        throw EMovra("I carichi del solaio non possono essere negativi");
    if (t.Solaio.PesoProprio > 10000 || t.G2 > 10000 || t.Q > 10000)
        throw EMovra("I carichi del solaio non possono superare 10000 daN/m²");
    ControllaNumeroMateriale(t.Solaio.NumMatCls);
    const auto& s = t.Solaio;
    // The three helpers take a list of fields and the words that complete the message, so one
    // failing field is reported by its group and not by its own name. This one accepts zero and
    // refuses negative, NaN and infinite values.
    auto positivo = [](std::initializer_list<float> v, const char* cosa) {
        for (float x : v)
            if (!std::isfinite(x) || x < 0)
                throw EMovra(std::string("I valori ") + cosa + " del solaio non possono essere negativi");
    };
    // A diameter of 0 means that there is no bar and is accepted; any other value must lie between
    // 5 and 40 mm.
    auto diametri = [](std::initializer_list<uint8_t> v, const char* cosa) {
        for (uint8_t d : v)
            if (d != 0 && (d < 5 || d > 40))
                throw EMovra(std::string("I diametri ") + cosa + " devono essere compresi tra 5 e 40 mm");
    };
    auto frazioni = [](std::initializer_list<float> v) {
        for (float x : v)
            if (!std::isfinite(x) || x < 0 || x > 1)
                throw EMovra("Le lunghezze delle barre esistenti sono frazioni della luce, tra 0 e 1");
    };
    positivo({s.SpessoreSoletta, s.Interasse, s.LarghezzaTravetto}, "della sezione");
    positivo({t.Disegno.LunghezzaPignatta, t.Disegno.LarghezzaNervTrasversale, t.Disegno.AltezzaTravettoLegno,
              t.Disegno.AllargamentoFasceSemipiene, t.Disegno.PassoPuntelli},
             "del disegno");
    if (s.SpessoreSoletta > s.Spessore)
        throw EMovra("Lo spessore della soletta non può superare quello del solaio");
    // For these three types the ribs must leave a gap between them, so a spacing equal to the rib
    // width is refused too. With ribs 12 cm wide, a spacing of 50 passes and one of 12 does not.
    if ((s.Tipo == 1 || s.Tipo == 4 || s.Tipo == 12) && !(s.Interasse > s.LarghezzaTravetto))
        throw EMovra("L'interasse delle nervature deve superare la loro larghezza");
    const auto& c = t.Travetti;
    positivo({c.BTrav, c.HTrav, c.MomServPerMetro, c.TaglServPerMetro, c.PerimContattoPerMetro, c.Taob},
             "dei travetti precompressi");
    const auto& g = t.Tralicci;
    positivo({g.Htral, g.Btral, g.Hfondello, g.AlfaGradi}, "dei tralicci");
    diametri({g.FiSup, g.FiInf, g.FiDiag, g.FiAgg}, "dei tralicci");
    if (g.AlfaGradi > 90)
        throw EMovra("L'inclinazione delle diagonali dei tralicci non può superare 90°");
    const auto& f = t.Ferri;
    diametri({f.dT, f.dB, f.dG, f.dL, f.dR}, "delle barre esistenti");
    frazioni({f.aG, f.bG, f.aL, f.bR, f.fA, f.fB});
    if (f.zA > 2 || f.zB > 2)
        throw EMovra("Le zone piene agli appoggi sono 0 (nessuna), 1 (piena) o 2 (semipiena)");
    const auto& r = t.Rinforzo;
    if (r.Tipo != 0 && r.Tipo != 20 && r.Tipo != 21 && r.Tipo != 22)
        throw EMovra("Il rinforzo del solaio è 0 (nessuno), 20 (FRP), 21 (piatti in acciaio) o 22 (soletta collaborante)");
    positivo({r.Larghezza, r.NumStrati, r.Spessore, r.DistInizio, r.DistFine, r.SpessoreGetto, r.BarrePerMetro,
              r.PassoConnettori, r.RigidezzaConnettore, r.FiConnettore, r.HConnettore, r.PrdAcciaio},
             "del rinforzo");
    diametri({r.FiRete}, "della rete della soletta");
    // The connectors' data go to the floor module as whole millimetres of
    // a 16-bit field.
    const auto& w = t.LegnoCls;
    positivo({w.SpessoreTavolato, w.InterasseConnTrasv, w.InterasseConnLong, w.DiamConnettori, w.LunghezzaCls,
              w.LunghezzaLegno},
             "dei connettori e del tavolato");
    for (float x : {w.InterasseConnTrasv, w.InterasseConnLong, w.DiamConnettori, w.LunghezzaCls, w.LunghezzaLegno})
        if (x > 10000)
            throw EMovra("Gli interassi, il diametro e le lunghezze dei connettori non possono superare 10000 mm");
    if (w.SpessoreTavolato > 1000)
        throw EMovra("Lo spessore del tavolato non può superare 1000 mm");
    // Unlike the concrete number above, which must be from 1 to 10, the timber material numbers
    // may be 0, meaning not given.
    for (uint8_t n : {w.NumLegnoTravi, w.NumLegnoTavolato})
        if (n > vantor2::NumMaterialiPerTipo)
            throw EMovra("Il numero del materiale legno deve essere compreso tra 0 (non dato) e 10");
    if (w.NumFile < 1 || w.NumFile > 10)
        throw EMovra("I connettori di una fila devono essere da 1 a 10");
}

// Copies the editable part of the general data out of the model. ImpostaDatiGenerali writes the
// same fields back, and CampiDatiGeneraliModificati compares through this function, so a field
// added to one of the three has to be added to the others or its edits are lost or go unreported.
TDatiGeneraliInput LeggiDatiGenerali(const nubrel::TStrutturaDatiGenerali& d)
{
    TDatiGeneraliInput g;
    g.Normativa = d.Codici.Normativa;
    g.MetodoVerifica = d.Codici.MetodoVerifica;
    g.TipoAnalisi = d.Codici.TipoAnalisi;
    g.ClasseDuttilita = d.Codici.ClasseDuttilita;
    g.ZonaSismica = d.Sito.ZonaSismica;
    g.CategoriaSuolo = d.Sito.CategoriaSuolo;
    g.CategoriaTopografica = d.Sito.CategoriaTopografica;
    g.ClasseUso = d.Sito.ClasseUso;
    g.VitaNominale = d.Sito.VitaNominale;
    g.Smorzamento = d.Sito.Smorzamento;
    g.Latitudine = d.Sito.Latitudine;
    g.Longitudine = d.Sito.Longitudine;
    g.Comune = d.Sito.Comune;
    g.Provincia = d.Sito.Provincia;
    // The model counts the four limit states from 1 and the input arrays from 0, hence the shift.
    // The order is SLO, SLD, SLV, SLC, as in the messages of ControllaDatiGenerali.
    for (int i = 0; i < 4; ++i) {
        g.ag[i] = d.Sito.Pericolosita[i + 1].ag;
        g.F0[i] = d.Sito.Pericolosita[i + 1].F0;
        g.TcStar[i] = d.Sito.Pericolosita[i + 1].TcStar;
    }
    g.qX = d.Sito.qX;
    g.qY = d.Sito.qY;
    g.PareteDissipativaX = d.Regole.TipoStrutturaX.PareteDissipativa != 0;
    g.PareteDissipativaY = d.Regole.TipoStrutturaY.PareteDissipativa != 0;
    g.PassoMeshPareti = d.Opzioni.PassoMeshPareti;
    g.PassoMeshPlatee = d.Opzioni.PassoMeshPlatee;
    g.TaglioPareti = d.Opzioni.TaglioPareti != 0;
    g.RigidezzeFessurate = d.Opzioni.RigidezzeFessurate != 0;
    g.EseguiBuckling = d.Opzioni.EseguiBuckling != 0;
    g.ControlloIeT = d.ControlloIeT.Esegui != 0;
    // Only this one bit of the option byte is exposed. ImpostaDatiGenerali changes the same bit
    // and leaves the rest of the byte as it finds it.
    g.IeTUnGruppoAllaVolta = (d.ControlloIeT.Opzione & corlin::OpzioneIeTUnoAllaVolta) != 0;
    return g;
}

// Must run before the data is applied: ImpostaDatiGenerali uses the topographic category as an
// array index and narrows several values without testing them again.
void ControllaDatiGenerali(const TDatiGeneraliInput& g)
{
    using vantor::TNormativa;
    if (g.Normativa != TNormativa::DM2008 && g.Normativa != TNormativa::DM2018 && g.Normativa != TNormativa::Eurocodici)
        throw EMovra("Normativa non valida: scegliere D.M. 14/01/2008, D.M. 17/01/2018 o Eurocodici");
    if (g.MetodoVerifica > 1)
        throw EMovra("Metodo di verifica non valido");
    if (g.TipoAnalisi > 2)
        throw EMovra("Tipo di analisi non valido");
    if (g.ClasseDuttilita != 1 && g.ClasseDuttilita != 2 && g.ClasseDuttilita != 4)
        throw EMovra("Classe di duttilità non valida");
    if (g.ZonaSismica > 4)
        throw EMovra("La zona sismica deve essere compresa tra 0 e 4");
    if (g.CategoriaSuolo > 5)
        throw EMovra("Categoria di sottosuolo non valida");
    // Zone 0 is a site without seismic action and may leave the soil category at 0; from zone 1
    // on, the soil category and a positive ag for all four limit states are required.
    if (g.ZonaSismica > 0 && g.CategoriaSuolo == 0)
        throw EMovra("Per un sito sismico scegliere la categoria di sottosuolo");
    if (g.CategoriaTopografica < 1 || g.CategoriaTopografica > 4)
        throw EMovra("La categoria topografica deve essere compresa tra T1 e T4");
    if (g.ClasseUso < 1 || g.ClasseUso > 4)
        throw EMovra("La classe d'uso deve essere compresa tra I e IV");
    if (g.VitaNominale < 1 || g.VitaNominale > 1000)
        throw EMovra("La vita nominale deve essere compresa tra 1 e 1000 anni");
    if (!(g.Smorzamento > 0) || g.Smorzamento > 30)
        throw EMovra("Lo smorzamento deve essere maggiore di zero e al massimo del 30 %");
    if (!(std::abs(g.Latitudine) <= 90) || !(std::abs(g.Longitudine) <= 180))
        throw EMovra("Latitudine e longitudine del sito non valide");
    static const char* const stati[4] = {"SLO", "SLD", "SLV", "SLC"};
    for (int i = 0; i < 4; ++i) {
        const std::string sl = stati[i];
        if (!(g.ag[i] >= 0) || g.ag[i] > 1.5)
            throw EMovra("L'accelerazione ag di " + sl + " deve essere compresa tra 0 e 1.5 g");
        if (g.ZonaSismica > 0 && !(g.ag[i] > 0))
            throw EMovra("Per un sito sismico l'accelerazione ag di " + sl + " deve essere maggiore di zero");
        // F0 is looked at only where ag is positive, so a site without seismic action can leave it
        // at zero. Tc* is checked in every case, because its range already includes zero.
        if (g.ag[i] > 0 && (!(g.F0[i] >= 1) || g.F0[i] > 5))
            throw EMovra("Il fattore F0 di " + sl + " deve essere compreso tra 1 e 5");
        if (!(g.TcStar[i] >= 0) || g.TcStar[i] > 2)
            throw EMovra("Il periodo Tc* di " + sl + " deve essere compreso tra 0 e 2 s");
        // Each limit state is rarer than the one before it, so ag may not decrease along the list;
        // equal values pass. With 0.05 g for SLO and 0.04 g for SLD, the error names SLD and SLO.
        if (i > 0 && g.ag[i] < g.ag[i - 1])
            throw EMovra("L'accelerazione ag di " + sl + " non può essere minore di quella di " + stati[i - 1]);
    }
    if (!(g.qX >= 1) || g.qX > 8 || !(g.qY >= 1) || g.qY > 8)
        throw EMovra("I fattori di comportamento devono essere compresi tra 1 e 8");
    if (!(g.PassoMeshPareti >= 10) || g.PassoMeshPareti > 1000 || !(g.PassoMeshPlatee >= 10) || g.PassoMeshPlatee > 1000)
        throw EMovra("Il passo della mesh deve essere compreso tra 10 e 1000 cm");
}

// Lists the groups of fields that differ from the model, as the numbers that Info turns into bits.
// Groups 1 (code and method), 2 (site and behaviour factors), 4 (analysis and options) and 5
// (ductility class) can appear. The municipality and the province are not compared, so changing
// only them gives an empty list.
std::vector<int> CampiDatiGeneraliModificati(const nubrel::TStrutturaDatiGenerali& d, const TDatiGeneraliInput& g)
{
    const TDatiGeneraliInput p = LeggiDatiGenerali(d);
    // The model keeps single precision: a value typed back as shown is no change.
    auto diverso = [](double a, double b) { return static_cast<float>(a) != static_cast<float>(b); };
    std::vector<int> c;
    if (p.Normativa != g.Normativa || p.MetodoVerifica != g.MetodoVerifica)
        c.push_back(1);
    // Latitude and longitude are compared with a tolerance of 1e-7 degrees and not through
    // `diverso`, because they are stored without the cast to float that the other real values get.
    bool sito = p.ZonaSismica != g.ZonaSismica || p.CategoriaSuolo != g.CategoriaSuolo ||
                p.CategoriaTopografica != g.CategoriaTopografica || p.ClasseUso != g.ClasseUso ||
                p.VitaNominale != g.VitaNominale || diverso(p.Smorzamento, g.Smorzamento) ||
                std::abs(p.Latitudine - g.Latitudine) > 1e-7 || std::abs(p.Longitudine - g.Longitudine) > 1e-7 ||
                diverso(p.qX, g.qX) || diverso(p.qY, g.qY) || p.PareteDissipativaX != g.PareteDissipativaX ||
                p.PareteDissipativaY != g.PareteDissipativaY;
    for (int i = 0; i < 4; ++i)
        sito = sito || diverso(p.ag[i], g.ag[i]) || diverso(p.F0[i], g.F0[i]) || diverso(p.TcStar[i], g.TcStar[i]);
    if (sito)
        c.push_back(2);
    if (p.TipoAnalisi != g.TipoAnalisi || diverso(p.PassoMeshPareti, g.PassoMeshPareti) ||
        diverso(p.PassoMeshPlatee, g.PassoMeshPlatee) || p.TaglioPareti != g.TaglioPareti ||
        p.RigidezzeFessurate != g.RigidezzeFessurate ||
        p.EseguiBuckling != g.EseguiBuckling || p.ControlloIeT != g.ControlloIeT ||
        p.IeTUnGruppoAllaVolta != g.IeTUnGruppoAllaVolta)
        c.push_back(4);
    if (p.ClasseDuttilita != g.ClasseDuttilita)
        c.push_back(5);
    return c;
}

// ---------------------------------------------------------------- description

std::string DescriviElemento(const nubrel::TInputMovra& m, TTipoElementoPianta tipo, int piano, int num)
{
    // Builds the text shown for the selected element, one property on each line. The caller must
    // pass an element that exists: only the section and floor type numbers are tested here, since
    // an element may carry none.
    std::ostringstream o;
    auto sezione = [&](int s) {
        if (s < 1 || s > m.EditorTipologie.numTipologie())
            return std::string("nessuna");
        return S(s) + " - " + m.EditorTipologie.Tipologia(s).Nome;
    };
    switch (tipo) {
    case TTipoElementoPianta::Nessuno:
        return "Nessun elemento selezionato";
    case TTipoElementoPianta::Filo: {
        const auto f = m.FiliFissi.getFilo(num);
        o << "Filo fisso " << num << "\nX = " << Numero(f.X) << " cm\nY = " << Numero(f.Y) << " cm";
        const auto p = m.Plinti.getPlinto(num, piano);
        if (p.Tipo > 0)
            o << "\nPlinto tipo " << p.Tipo;
        break;
    }
    case TTipoElementoPianta::Nodo: {
        const auto n = m.GestioneNodi.getNodo(piano, num);
        o << "Nodo " << num << " del piano " << piano << "\nX = " << Numero(n.X) << " cm\nY = " << Numero(n.Y)
          << " cm\nZ = " << Numero(n.Z) << " cm";
        if (n.Vincoli != 0)
            o << "\nVincoli: " << n.Vincoli;
        break;
    }
    case TTipoElementoPianta::Pilastro:
    case TTipoElementoPianta::Trave: {
        // Pillars and beams share the same member record and numbering, so one branch reads both.
        // A pillar is identified by Filo2, and its height comes from the pillar record of that
        // line and storey.
        const auto a = m.GestioneAste.getAsta1(piano, num);
        if (tipo == TTipoElementoPianta::Pilastro) {
            const auto p = m.Pilastri.getPilastro(a.Filo2, piano);
            o << "Pilastro (asta " << num << ") al piano " << piano << "\nFilo fisso " << a.Filo2 << "\nSezione "
              << sezione(a.Sezione) << "\nAltezza = " << Numero(p.Altezza) << " cm";
        } else {
            o << "Trave (asta " << num << ") al piano " << piano << "\nFili fissi " << a.Filo1 << " - " << a.Filo2
              << "\nSezione " << sezione(a.Sezione);
            // The span is the distance in plan between the two end nodes, rounded to a millimetre;
            // the difference in level does not enter. Offsets of 300 and 400 cm give 500 cm.
            const auto n1 = m.GestioneNodi.getNodo(a.Piano1, a.Filo1), n2 = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
            o << "\nLuce = " << Numero(std::round(std::hypot(n2.X - n1.X, n2.Y - n1.Y) * 10) / 10) << " cm";
        }
        // Loads are stored along the upward global axis, so a downward load is negative in the
        // model. The sign is turned back for display, matching CaricoRipartitoAsta, which stores
        // the typed value negated.
        if (!a.GIni.Nullo()) o << "\nPermanente G1 = " << Numero(-a.GIni.QzGlob) << " daN/m";
        if (!a.G2Ini.Nullo()) o << "\nPermanente G2 = " << Numero(-a.G2Ini.QzGlob) << " daN/m";
        if (!a.QIni.Nullo()) o << "\nVariabile Q = " << Numero(-a.QIni.QzGlob) << " daN/m";
        break;
    }
    case TTipoElementoPianta::Muro: {
        const auto w = m.Muri.getMuro(num, piano);
        o << "Muro " << num << " al piano " << piano << "\nFili fissi " << w.Filo1 << " - " << w.Filo2
          << "\nSpessore = " << Numero(w.Spessore) << " cm\nAltezza = " << Numero(w.Altezza) << " cm\nMateriale: "
          << (w.TipoMateriale == 4 ? "muratura " : "calcestruzzo ") << static_cast<int>(w.NumMateriale);
        break;
    }
    case TTipoElementoPianta::Solaio:
    case TTipoElementoPianta::Platea: {
        const auto& c = tipo == TTipoElementoPianta::Solaio ? m.SolaiMaglie : m.SolaiPlatee;
        const auto s = c.getMaglia(num, piano);
        o << (tipo == TTipoElementoPianta::Solaio ? "Solaio " : "Platea ") << num << " al piano " << piano
          << "\nFili fissi " << c.getElencoFiliFissi(piano, num);
        if (s.TipoSolaio > 0 && s.TipoSolaio <= static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio.size()))
            o << "\nTipo di solaio " << s.TipoSolaio << " - " << m.DatiGenModello.getNomeSolaio(s.TipoSolaio);
        // The area in cm² is divided by 1e4 to get m² and rounded to two decimals: 200000 becomes
        // 20 m².
        o << "\nSpessore = " << Numero(s.Spessore) << " cm\nArea = "
          << Numero(std::round(c.getArea(num, piano) / 1e4 * 100) / 100) << " m²";
        o << "\nG1 = " << Numero(s.G1) << ", G2 = " << Numero(s.G2) << ", Q = " << Numero(s.Q) << " daN/m²";
        break;
    }
    }
    return o.str();
}

// ---------------------------------------------------------------- input

template <class F>
auto TInputModello::Gruppo(int32_t info, F&& f)
{
    // Runs an edit as one group of the model. If `f` returns, the group is closed with `info`, and
    // only then is the result handed back. If anything throws, the partial work is undone and the
    // same exception goes on to the caller, so an edit is either complete or absent. The checks
    // stay outside, so a refused input never opens a group.
    try {
        // The void case is split off at compile time because a void result cannot be held in a
        // variable while the group is being closed.
        if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
            f();
            m_.terminaGruppoOpInput(info);
        } else {
            auto r = f();
            m_.terminaGruppoOpInput(info);
            return r;
        }
    } catch (...) {
        // The operations done so far are in the open group: take them back.
        m_.annullaOpTemp();
        throw;
    }
}

// The new storey goes on top of the others and its number is returned. With 3 storeys defined, the
// result is 4. The name is stored trimmed, while its length is checked as typed.
int TInputModello::AggiungiPiano(const std::string& nome, double altezza)
{
    ControllaNomePiano(nome);
    ControllaAltezzaPiano(altezza);
    const int piano = m_.DatiGenModello.StrutturaDatiGenerali.NumPiani + 1;
    if (piano > nubrel::MaxPiani)
        throw EMovra("Si possono definire al massimo 51 piani");
    return Gruppo(Info(nubrel::CodiceElemento::Piani, CreatoUno), [&] {
        m_.ImpostaPiano(piano, vantor::Rifila(nome), static_cast<float>(altezza), false);
        return piano;
    });
}

void TInputModello::ModificaPiano(int piano, const std::string& nome, double altezza)
{
    ControllaPianoEsistente(m_, piano, 1);
    ControllaNomePiano(nome);
    ControllaAltezzaPiano(altezza);
    // The top storey's number is read before the edit, to decide whether there are storeys above
    // whose levels must be brought up to date.
    const int n = m_.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    Gruppo(Info(nubrel::CodiceElemento::Piani, nubrel::CodiceOperazione::ModificatoUno), [&] {
        m_.ImpostaPiano(piano, vantor::Rifila(nome), static_cast<float>(altezza), false);
        // The nodes of the storeys above follow the new level.
        if (piano < n) {
            // Setting the top storey again with its own name and height makes the model recompute
            // the levels up to there. Editing storey 2 of 5 therefore calls ImpostaPiano for 2 and
            // then for 5, both in one group, so a single undo restores them all.
            const nubrel::TPiano p = m_.DatiGenModello.StrutturaDatiGenerali.Piani[n]; // a copy: the call rewrites the data
            m_.ImpostaPiano(n, p.Nome, p.Altezza, false);
        }
    });
}

int TInputModello::AggiungiFiloFisso(double x, double y)
{
    ControllaPosizioneFilo(m_, x, y);
    return Gruppo(Info(nubrel::CodiceElemento::FiliFissi, CreatoUno),
                  [&] { return m_.AggiungiFiloFisso(static_cast<float>(x), static_cast<float>(y), false); });
}

void TInputModello::EliminaFiloFisso(int filo)
{
    ControllaFiloEsistente(m_, filo);
    Gruppo(Info(nubrel::CodiceElemento::FiliFissi, nubrel::CodiceOperazione::Eliminato),
           [&] { m_.CancellaFiloFisso(filo, false); });
}

// A pillar belongs to one line and one storey, and the slot counts as free while its section
// number is not positive. All the checks come before Gruppo, so a refused pillar leaves no trace
// in the undo list.
int TInputModello::InserisciPilastro(int filo, int piano, int sezione)
{
    ControllaFiloEsistente(m_, filo);
    ControllaPianoEsistente(m_, piano, 1);
    ControllaSezioneEsistente(m_, sezione);
    if (m_.Pilastri.getPilastro(filo, piano).Sezione > 0)
        throw EMovra("Esiste già un pilastro sul filo " + S(filo) + " al piano " + S(piano));
    return Gruppo(Info(Aste, CreatoUno), [&] { return m_.InserisciPilastro(filo, piano, sezione, false); });
}

int TInputModello::InserisciTrave(int filo1, int filo2, int piano, int sezione)
{
    ControllaFiloEsistente(m_, filo1);
    ControllaFiloEsistente(m_, filo2);
    if (filo1 == filo2)
        throw EMovra("Una trave deve collegare due fili fissi diversi");
    // Storey 0 is accepted for a beam, while a pillar needs at least storey 1.
    ControllaPianoEsistente(m_, piano, 0);
    ControllaSezioneEsistente(m_, sezione);
    if (m_.Travi.getNumTraveFF(filo1, filo2, piano) > 0)
        throw EMovra("Esiste già una trave tra i fili " + S(filo1) + " e " + S(filo2) + " al piano " + S(piano));
    return Gruppo(Info(Aste, CreatoUno), [&] { return m_.InserisciTrave(filo1, filo2, piano, sezione, false); });
}

int TInputModello::InserisciMuro(int filo1, int filo2, int piano, double spessore, int tipoMateriale, int numMateriale)
{
    ControllaFiloEsistente(m_, filo1);
    ControllaFiloEsistente(m_, filo2);
    if (filo1 == filo2)
        throw EMovra("Un muro deve collegare due fili fissi diversi");
    ControllaPianoEsistente(m_, piano, 1);
    ControllaSpessoreMuro(spessore);
    // The wall's material type is either 0, concrete, or 4, masonry; DescriviElemento reads the
    // same two values. The material number is then a position from 1 to 10 within that type.
    if (tipoMateriale != 0 && tipoMateriale != 4)
        throw EMovra("Il materiale del muro deve essere calcestruzzo o muratura");
    ControllaNumeroMateriale(numMateriale);
    if (m_.Muri.getNumMuroFF(filo1, filo2, piano) > 0)
        throw EMovra("Esiste già un muro tra i fili " + S(filo1) + " e " + S(filo2) + " al piano " + S(piano));
    return Gruppo(Info(nubrel::CodiceElemento::Muri, CreatoUno), [&] {
        return m_.InserisciMuro(filo1, filo2, piano, static_cast<float>(spessore), static_cast<uint8_t>(tipoMateriale),
                                static_cast<uint8_t>(numMateriale), false);
    });
}

// Reads the wall's soil data into the form that ImpostaTerrenoMuro takes, so a window can show it,
// edit it and write it back. The four pressures and thrusts are counted from 1 in the wall and
// from 0 in the result.
TDatiTerrenoMuro LeggiTerrenoMuro(const nubrel::TMur& w)
{
    TDatiTerrenoMuro d;
    for (int i = 1; i <= 4; ++i) {
        d.Pressioni[static_cast<std::size_t>(i - 1)] = w.PressioniTerreno[i];
        d.Spinte[static_cast<std::size_t>(i - 1)] = w.Spinte[i];
    }
    d.QuotaTerreno = w.QuotaTerreno;
    d.PendenzaTerreno = w.PendenzaTerreno;
    d.Sovraccarico = w.Sovraccarico;
    d.BetaM = w.BetaM;
    d.ARiposo = w.SpintaARiposo != 0;
    d.ColonnaStrati = w.ColonnaStrati;
    return d;
}

void TInputModello::ImpostaTerrenoMuro(int piano, int num, const TDatiTerrenoMuro& d)
{
    ControllaPianoEsistente(m_, piano, 0);
    if (num < 1 || num > m_.Muri.numElementi(piano))
        throw EMovra("Il muro " + S(num) + " non esiste al piano " + S(piano));
    // This comes before the range checks because they are written as plain comparisons, which a
    // NaN would pass.
    ControllaFiniti({d.Pressioni[0], d.Pressioni[1], d.Pressioni[2], d.Pressioni[3], d.Spinte[0], d.Spinte[1],
                     d.Spinte[2], d.Spinte[3], d.QuotaTerreno, d.PendenzaTerreno, d.Sovraccarico, d.BetaM},
                    "dati del terreno del muro");
    for (double v : d.Pressioni)
        if (std::abs(v) > 100)
            throw EMovra("Le pressioni del terreno sul muro non possono superare 100 daN/cm²");
    for (double v : d.Spinte)
        if (std::abs(v) > 100)
            throw EMovra("Le spinte del terreno sul muro non possono superare 100 daN/cm²");
    if (std::abs(d.PendenzaTerreno) >= 90)
        throw EMovra("L'inclinazione del piano campagna deve essere minore di 90°");
    if (d.Sovraccarico < 0 || d.Sovraccarico > 1e6)
        throw EMovra("Il sovraccarico sul piano campagna deve essere compreso tra 0 e 1000000 daN/m²");
    if (d.BetaM < 0 || d.BetaM > 1)
        throw EMovra("Il coefficiente di riduzione dell'accelerazione βm deve essere compreso tra 0 e 1");
    const int nc = m_.ColonneStratigrafiche->numColonne();
    if (d.ColonnaStrati < 0 || d.ColonnaStrati > nc)
        throw EMovra("La colonna stratigrafica " + S(d.ColonnaStrati) + " non esiste (il modello ne ha " + S(nc) + ")");
    // Any pressure other than zero, negative ones included, counts as soil acting on the wall and
    // demands a soil column. Thrusts alone do not, and column 0, meaning none, is then accepted.
    const bool conPressioni = std::any_of(d.Pressioni.begin(), d.Pressioni.end(), [](double v) { return v != 0; });
    if (conPressioni && d.ColonnaStrati == 0)
        throw EMovra("Un muro con pressioni del terreno richiede la sua colonna stratigrafica: la spinta della verifica "
                     "a scorrimento globale si calcola da quella");
    // The edit is prepared on a copy of the wall, so that the fields this window does not handle
    // keep their values when the whole record is replaced.
    nubrel::TMur w = m_.Muri.getMuro(num, piano);
    for (int i = 1; i <= 4; ++i) {
        w.PressioniTerreno[i] = static_cast<float>(d.Pressioni[static_cast<std::size_t>(i - 1)]);
        w.Spinte[i] = static_cast<float>(d.Spinte[static_cast<std::size_t>(i - 1)]);
    }
    // The flag is derived from the pressures and never typed: clearing all four pressures switches
    // the soil thrust off.
    w.SpintaTerreno = conPressioni ? 1 : 0;
    w.QuotaTerreno = static_cast<float>(d.QuotaTerreno);
    w.PendenzaTerreno = static_cast<float>(d.PendenzaTerreno);
    w.Sovraccarico = static_cast<float>(d.Sovraccarico);
    w.BetaM = static_cast<float>(d.BetaM);
    w.SpintaARiposo = d.ARiposo ? 1 : 0;
    w.ColonnaStrati = d.ColonnaStrati;
    // The comparison is made after the narrowing to float, so values typed back as they were shown
    // are seen as no change. Returning here avoids an empty operation in the undo list and keeps
    // the results current.
    if (w == m_.Muri.getMuro(num, piano))
        return;
    Gruppo(Info(nubrel::CodiceElemento::Muri, nubrel::CodiceOperazione::ModificatoUno),
           [&] { m_.Muri.Sostituisci(piano, num, w, Info(nubrel::CodiceElemento::Muri, nubrel::CodiceOperazione::ModificatoUno), false); });
}

// Floors and foundation slabs live in two collections of the same type, so one method serves both.
// The event code is asked of the chosen collection, because a change to a floor and one to a slab
// are reported as different elements.
int TInputModello::InserisciSolaio(const std::vector<int>& fili, int piano, int tipoSolaio, bool platea)
{
    ControllaContornoSolaio(m_, fili);
    ControllaPianoEsistente(m_, piano, 0);
    ControllaTipoSolaioEsistente(m_, tipoSolaio);
    nubrel::TSolai& c = platea ? m_.SolaiPlatee : m_.SolaiMaglie;
    const int32_t info = Info(c.CodiceElementoModifica(), CreatoUno);
    return Gruppo(info, [&] {
        const int n = m_.InserisciSolaio(c, fili, piano, tipoSolaio, false);
        // A slab's flags depend on its storey: on storey 0 it is marked as a foundation resting on
        // the ground, on any higher storey both marks are cleared. Insertion and flags belong to
        // the same group, so undo never leaves a slab with the insertion done and the flags
        // missing.
        if (platea) {
            nubrel::TSol s = c.getMaglia(n, piano);
            s.PlateaFondazione = piano == 0 ? 1 : 0;
            s.SuTerreno = piano == 0 ? 1 : 0;
            c.Sostituisci(piano, n, s, info, false);
        }
        return n;
    });
}

// Deletes whatever is selected in the plan. Each branch checks that the element exists and then
// returns; only the case of nothing selected, or an unlisted type, reaches the throw at the end.
void TInputModello::EliminaElemento(TTipoElementoPianta tipo, int piano, int num)
{
    using nubrel::CodiceOperazione::Eliminato;
    switch (tipo) {
    case TTipoElementoPianta::Pilastro:
    case TTipoElementoPianta::Trave: {
        ControllaAstaEsistente(m_, piano, num);
        // The plan shows a beam the 3D editor split as one beam: it goes
        // with all its pieces and the editor's nodes between them, so that
        // no piece is left behind on a line that has lost its record.
        if (tipo == TTipoElementoPianta::Trave)
            if (const int t = m_.TraveDellAsta(piano, num); t > 0) {
                // The pieces are gathered by their numbers within the storey, and the list handed
                // to the editor also carries the global identifier of each one. With a single
                // piece there is nothing between the ends to clean up, so the ordinary deletion
                // below is enough.
                const std::vector<int> pezzi = m_.AsteDellaTrave(piano, t);
                if (pezzi.size() > 1) {
                    std::vector<modeleditor::TInfoElemMod3d> aste;
                    for (int n : pezzi)
                        aste.push_back({m_.GestioneAste.getIdGlobale(piano, n), n, piano, modeleditor::TTipoElemMod3d::EM_Asta});
                    // This deletion goes through the 3D editor's own function and is not wrapped
                    // in Gruppo like the other branches.
                    modeleditor::CancellaAste(m_, aste);
                    return;
                }
            }
        Gruppo(Info(Aste, Eliminato), [&] { m_.CancellaAsta(piano, num, false); });
        return;
    }
    case TTipoElementoPianta::Muro:
        if (piano < 0 || piano > nubrel::MaxPiani || num < 1 || num > m_.Muri.numElementi(piano))
            throw EMovra("Il muro " + S(num) + " del piano " + S(piano) + " non esiste");
        Gruppo(Info(nubrel::CodiceElemento::Muri, Eliminato),
               [&] { m_.Muri.Elimina(piano, num, Info(nubrel::CodiceElemento::Muri, Eliminato), false); });
        return;
    case TTipoElementoPianta::Solaio:
    case TTipoElementoPianta::Platea: {
        nubrel::TSolai& c = tipo == TTipoElementoPianta::Platea ? m_.SolaiPlatee : m_.SolaiMaglie;
        if (piano < 0 || piano > nubrel::MaxPiani || num < 1 || num > c.numElementi(piano))
            throw EMovra("Il solaio " + S(num) + " del piano " + S(piano) + " non esiste");
        const int32_t info = Info(c.CodiceElementoModifica(), Eliminato);
        Gruppo(info, [&] { c.Elimina(piano, num, info, false); });
        return;
    }
    case TTipoElementoPianta::Filo:
        EliminaFiloFisso(num);
        return;
    // Nodes cannot be deleted by themselves, because members refer to them by number; the message
    // sends the user to the elements instead.
    case TTipoElementoPianta::Nodo:
        throw EMovra("Un nodo si elimina con gli elementi che lo usano");
    case TTipoElementoPianta::Nessuno:
        break;
    }
    throw EMovra("Selezionare l'elemento da eliminare");
}

// Puts a uniform vertical load on a member. The action type must be 1, 2 or 14, for the structural
// permanent, non-structural permanent and variable loads named in the message. A positive `q` acts
// downwards.
void TInputModello::CaricoRipartitoAsta(int piano, int num, int tipoAzione, double q)
{
    ControllaAstaEsistente(m_, piano, num);
    if (tipoAzione != 1 && tipoAzione != 2 && tipoAzione != 14)
        throw EMovra("Tipo di carico non valido: permanente strutturale, permanente non strutturale o variabile");
    ControllaFiniti({q}, "carico");
    if (std::abs(q) > 1e6)
        throw EMovra("Il carico ripartito non può superare 1000000 daN/m");
    // The stored component points upwards, hence the minus: a typed 500 daN/m is kept as -500. The
    // same record is passed for both ends, which makes the load uniform.
    nubrel::TCarDist c;
    c.QzGlob = static_cast<float>(-q);
    Gruppo(Info(Aste, nubrel::CodiceOperazione::ModificatoUno),
           [&] { m_.GestioneAste.setCaricoRipAsta(piano, num, tipoAzione, 0, c, c, false); });
}

// Adds a load line that carries a strip of floor on its left side, its right side or both. One
// side may have a zero span, as along an edge of the building, but not both. The same floor type
// is set for the two sides.
int TInputModello::InserisciCaricoSolaio(int filo1, int filo2, int piano, int tipoSolaio, double luceSx, double luceDx)
{
    ControllaFiloEsistente(m_, filo1);
    ControllaFiloEsistente(m_, filo2);
    if (filo1 == filo2)
        throw EMovra("Un carico deve collegare due fili fissi diversi");
    ControllaPianoEsistente(m_, piano, 0);
    ControllaTipoSolaioEsistente(m_, tipoSolaio);
    ControllaFiniti({luceSx, luceDx}, "luce del solaio");
    if (luceSx < 0 || luceDx < 0)
        throw EMovra("La luce del solaio non può essere negativa");
    if (!(luceSx > 0) && !(luceDx > 0))
        throw EMovra("Indicare la luce del solaio su almeno un lato");
    if (luceSx > 5000 || luceDx > 5000)
        throw EMovra("La luce del solaio non può superare 5000 cm");
    if (m_.Carichi.getNumCaricoFF(filo1, filo2, piano) > 0)
        throw EMovra("Esiste già un carico tra i fili " + S(filo1) + " e " + S(filo2) + " al piano " + S(piano));
    nubrel::TCarico c;
    c.Filo1 = filo1;
    c.Filo2 = filo2;
    c.Tipo = 5;
    c.TipoSolaio1 = c.TipoSolaio2 = static_cast<uint8_t>(tipoSolaio);
    c.LuceSx = static_cast<float>(luceSx);
    c.LuceDx = static_cast<float>(luceDx);
    return Gruppo(Info(nubrel::CodiceElemento::Carichi, CreatoUno), [&] { return m_.InserisciCarico(c, piano, false); });
}

// The action must already be among the user's own actions, counted from 1; with none defined every
// number is refused. The three components are passed on in the signs given, without the reversal
// used for distributed loads.
void TInputModello::CaricoNodale(int piano, int nodo, int azioneUtente, double fx, double fy, double fz)
{
    if (piano < 0 || piano > nubrel::MaxPiani || nodo < 1 || nodo > m_.GestioneNodi.numElementi(piano))
        throw EMovra("Il nodo " + S(nodo) + " del piano " + S(piano) + " non esiste");
    const int na = m_.DatiGenModello.StrutturaDatiGenerali.Azioni.NumAzioniUtente;
    if (azioneUtente < 1 || azioneUtente > na)
        throw EMovra("L'azione utente " + S(azioneUtente) + " non è stata definita");
    ControllaFiniti({fx, fy, fz}, "forza nodale");
    Gruppo(Info(nubrel::CodiceElemento::Nodi, nubrel::CodiceOperazione::ModificatoUno), [&] {
        m_.GestioneNodi.setCarichi(piano, nodo, azioneUtente, static_cast<float>(fx), static_cast<float>(fy),
                                   static_cast<float>(fz), false);
    });
}

int TInputModello::AggiungiTipoSolaio(const nubrel::TTipoSolaio& t)
{
    ControllaTipoSolaio(t);
    const auto& d = m_.DatiGenModello.StrutturaDatiGenerali;
    if (d.TipiSolaio.size() >= 30)
        throw EMovra("Si possono definire al massimo 30 tipi di solaio");
    if (m_.DatiGenModello.listaNomi_getNumElem(t.Solaio.Nome) > 0)
        throw EMovra("Esiste già un tipo di solaio di nome \"" + t.Solaio.Nome + "\"");
    // Elements refer to floor types by position, so a new type always goes at the end and its
    // number is its position. The Numero and Usato of the argument are overwritten, so the caller
    // need not fill them in.
    const int n = static_cast<int>(d.TipiSolaio.size()) + 1;
    return Gruppo(Info(nubrel::CodiceElemento::DatiGenerali, nubrel::CodiceOperazione::ModificatoUno), [&] {
        m_.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& x) {
            nubrel::TTipoSolaio nuovo = t;
            nuovo.Numero = n;
            nuovo.Usato = 1;
            x.TipiSolaio.push_back(nuovo);
        }, {}, false);
        return n;
    });
}

// Replaces a floor type in place, so the elements that use its number take the new data at once.
// The type's own name is left out of the duplicate search; otherwise saving it without renaming
// would fail.
void TInputModello::ModificaTipoSolaio(int n, const nubrel::TTipoSolaio& t)
{
    ControllaTipoSolaio(t);
    const auto& d = m_.DatiGenModello.StrutturaDatiGenerali;
    if (n < 1 || n > static_cast<int>(d.TipiSolaio.size()))
        throw EMovra("Il tipo di solaio " + S(n) + " non esiste");
    for (std::size_t k = 0; k < d.TipiSolaio.size(); ++k)
        if (static_cast<int>(k) + 1 != n && d.TipiSolaio[k].Solaio.Nome == t.Solaio.Nome)
            throw EMovra("Esiste già un tipo di solaio di nome \"" + t.Solaio.Nome + "\"");
    // How the floor is drawn on the formwork plan (block length, rib width,
    // timber joist height) is read by the plans alone, drawn afresh each
    // time: a change of those fields only leaves the calculation, the checks
    // and the drawings made from them current. Any other field still makes
    // them stale: the ribs' widening in the semi-solid bands too (the rib
    // shear checks the band with it), and the props' spacing (the balcony
    // sheets kept among the drawings show it); and the timber joists'
    // height of a timber-concrete floor, whose check takes its beams as
    // deep as drawn.
    auto vecchio = d.TipiSolaio[static_cast<std::size_t>(n - 1)];
    // `confronto` is the new type with the old drawing data put back, except for the drawing
    // fields that the calculation or the kept drawings depend on. If it still equals the old type,
    // only the plans are affected. Changing just LunghezzaPignatta, for example, is reported as a
    // change of the view, while changing PassoPuntelli is reported as a change of the general
    // data.
    auto confronto = t;
    confronto.Numero = vecchio.Numero;
    confronto.Usato = vecchio.Usato;
    confronto.Disegno = vecchio.Disegno;
    confronto.Disegno.AllargamentoFasceSemipiene = t.Disegno.AllargamentoFasceSemipiene;
    confronto.Disegno.PassoPuntelli = t.Disegno.PassoPuntelli;
    // Both the old and the new type are looked at, so that moving to or from type 13 in the same
    // edit also counts the joist height.
    if (t.Solaio.Tipo == 13 || vecchio.Solaio.Tipo == 13)
        confronto.Disegno.AltezzaTravettoLegno = t.Disegno.AltezzaTravettoLegno;
    const int elemento = confronto == vecchio ? nubrel::CodiceElemento::Vista : nubrel::CodiceElemento::DatiGenerali;
    Gruppo(Info(elemento, nubrel::CodiceOperazione::ModificatoUno), [&] {
        m_.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& x) {
            auto& v = x.TipiSolaio[static_cast<std::size_t>(n - 1)];
            // The position number and the usage mark belong to the stored entry and not to the
            // edited data, so they are saved before the assignment overwrites them and then put
            // back.
            const int32_t numero = v.Numero;
            const uint8_t usato = v.Usato;
            v = t;
            v.Numero = numero;
            v.Usato = usato;
        }, {}, false);
    });
}

int TInputModello::AggiungiSezione(const vantor2::TSezione& s)
{
    ControllaSezione(m_, s);
    return Gruppo(Info(nubrel::CodiceElemento::Tipologie, CreatoUno), [&] { return m_.AggiungiTipologia(s, false); });
}

// Sets the bars of a composite steel-concrete section that already exists. Zero bars is a valid
// request and removes them; otherwise at least 4 are needed.
void TInputModello::ImpostaFerriSezioneComposta(int tipo, const vantor2::TFerriSezioneComposta& f)
{
    ControllaSezioneEsistente(m_, tipo);
    auto s = m_.EditorTipologie.Tipologia(tipo);
    if (vantor2::FormaTipologia(s.Forma) != vantor2::TFormaTipologia::Composta)
        throw EMovra("La sezione " + S(tipo) + " non è una sezione composta acciaio-calcestruzzo");
    ControllaFiniti({f.Copriferro}, "copriferro delle barre");
    if (f.Numero != 0 && (f.Numero < 4 || f.Numero > 200))
        throw EMovra("Il numero delle barre della sezione composta deve essere 0 oppure compreso tra 4 e 200");
    if (f.Numero > 0 && (f.Diametro < 6 || f.Diametro > 40))
        throw EMovra("Il diametro delle barre della sezione composta deve essere compreso tra 6 e 40 mm");
    // The smaller half of the outline (a circle when D2 is 0).
    const double lato = s.D[2] > 0 ? std::min(s.D[1], s.D[2]) : s.D[1];
    // The cover is in cm and the diameter in mm, so Diametro / 20 is the radius in cm. For 20 mm
    // bars in a section whose smaller side is 40 cm, the cover must be more than 1 cm and less
    // than 20 cm. The limits themselves are refused.
    if (f.Numero > 0 && !(f.Copriferro > f.Diametro / 20.0 && f.Copriferro < lato / 2))
        throw EMovra("Il copriferro delle barre della sezione composta deve superare il loro raggio e restare "
                     "entro metà del lato minore della sezione (" + S(static_cast<int>(lato)) + " cm)");
    // With no bars a default record is stored, so that a leftover diameter or cover does not make
    // two sections without bars look different.
    s.FerriComposta = f.Numero > 0 ? f : vantor2::TFerriSezioneComposta{};
    Gruppo(Info(nubrel::CodiceElemento::Tipologie, nubrel::CodiceOperazione::ModificatoUno),
           [&] { m_.ModificaTipologia(tipo, s, false); });
}

// Sets the strength class of a concrete and returns the names of the derived values that were kept
// because they had been set by hand. An empty list means that nothing was kept. The strengths are
// in MPa.
std::vector<std::string> TInputModello::ImpostaCls(int numero, double fck, double Rck)
{
    ControllaNumeroMateriale(numero);
    ControllaClasseCls(fck, Rck);
    const auto& prima = m_.EditorMateriali.Cls(numero);
    const TClsDaClasse r = ClsConClasse(prima, fck, Rck);
    // An unchanged record makes no operation, so confirming the panel does not make the results
    // stale. The names kept are returned in this case too.
    if (r.Cls == prima)
        return r.Mantenuti;
    Gruppo(Info(nubrel::CodiceElemento::Tipologie, nubrel::CodiceOperazione::ModificatiPiu), [&] {
        m_.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) { e.Cls(numero) = r.Cls; }, false);
    });
    return r.Mantenuti;
}

// The record is replaced as a whole, and an operation is made even when nothing differs, unlike in
// ImpostaCls. The caller must therefore start from the stored record, or the fields it leaves out
// are lost.
void TInputModello::ImpostaAcciaioArmature(int numero, const vantor2::TMaterAcciaioArmature& a)
{
    ControllaNumeroMateriale(numero);
    ControllaAcciaioArmature(a);
    Gruppo(Info(nubrel::CodiceElemento::Tipologie, nubrel::CodiceOperazione::ModificatiPiu), [&] {
        m_.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) { e.AcciaioArm(numero) = a; }, false);
    });
}

// Switches only the existing-material mark on or off; the overload below writes the whole survey
// record. Both accept the same kinds of material and do nothing when the stored value already
// matches.
void TInputModello::ImpostaMaterialeEsistente(vantor2::TTipoMateriale tipo, int numero, bool esistente)
{
    ControllaNumeroMateriale(numero);
    if (!vantor2::MaterialePuoEssereEsistente(tipo))
        throw vantor::EMovra("Solo calcestruzzi, acciai per armature, acciai da carpenteria e legni possono essere "
                             "materiali esistenti");
    if (m_.EditorMateriali.Esistente(tipo, numero) == esistente)
        return;
    Gruppo(Info(nubrel::CodiceElemento::Tipologie, nubrel::CodiceOperazione::ModificatiPiu), [&] {
        m_.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) { e.setEsistente(tipo, numero, esistente); },
                             false);
    });
}

void TInputModello::ImpostaMaterialeEsistente(vantor2::TTipoMateriale tipo, int numero,
                                              const vantor2::TMaterialeEsistente& e)
{
    ControllaNumeroMateriale(numero);
    if (!vantor2::MaterialePuoEssereEsistente(tipo))
        throw vantor::EMovra("Solo calcestruzzi, acciai per armature, acciai da carpenteria e legni possono essere "
                             "materiali esistenti");
    // The check returns its message as text instead of throwing, so an empty string means that the
    // record is valid.
    const std::string errore = vantor2::ControllaMaterialeEsistente(e);
    if (!errore.empty())
        throw vantor::EMovra(errore);
    if (m_.EditorMateriali.MaterialeEsistente(tipo, numero) == e)
        return;
    Gruppo(Info(nubrel::CodiceElemento::Tipologie, nubrel::CodiceOperazione::ModificatiPiu), [&] {
        m_.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& ed) { ed.setMaterialeEsistente(tipo, numero, e); },
                             false);
    });
}

std::string AvvisoMaterialeEsistente(const vantor2::TMaterialeEsistente& e)
{
    // This is a warning and not a check: the text is returned for display and
    // ImpostaMaterialeEsistente does not ask for it, so an unusual confidence factor can still be
    // stored. New materials give no warning, since the factor applies to existing ones.
    if (!e.Esistente)
        return {};
    if (e.FC < vantor2::FCMinimo || e.FC > vantor2::FCLivelloConoscenza1)
        return "Fattore di confidenza FC = " + vantor::Format("%1.2f", {double(e.FC)}) +
               " fuori dai livelli di conoscenza della norma (LC1 1.35, LC2 1.20, LC3 1.00)";
    return {};
}

void TInputModello::ImpostaDatiGenerali(const TDatiGeneraliInput& g)
{
    ControllaDatiGenerali(g);
    // The changed groups must be worked out before anything is written, because they come from
    // comparing the input with the values the model holds now.
    const auto campi = CampiDatiGeneraliModificati(m_.DatiGenModello.StrutturaDatiGenerali, g);
    // One function writes all the fields, and it is used twice: first on a copy, to see whether
    // anything would change, and then on the model. Keeping a single function ensures that the
    // trial and the real edit cannot diverge.
    auto applica = [&](nubrel::TStrutturaDatiGenerali& d) {
        d.Stati.DatiGeneraliInseriti = 1;
        d.Codici.Normativa = g.Normativa;
        d.Codici.MetodoVerifica = g.MetodoVerifica;
        d.Codici.TipoAnalisi = g.TipoAnalisi;
        // The horizontal analysis follows from the analysis type: 1 gives the dynamic one, and 0
        // and 2 the static one.
        d.Codici.TipoAnalisiOriz = g.TipoAnalisi == 1 ? nubrel::TTipoAnalisi::Dinamica : nubrel::TTipoAnalisi::Statica;
        d.Codici.ClasseDuttilita = g.ClasseDuttilita;
        auto& s = d.Sito;
        s.ZonaSismica = g.ZonaSismica;
        s.CategoriaSuolo = g.CategoriaSuolo;
        s.CategoriaTopografica = g.CategoriaTopografica;
        // Topographic amplification of the flat-ground value at the top,
        // NTC 2018 table 3.2.V: T1 1.0, T2 1.2, T3 1.2, T4 1.4.
        static const float st[5] = {1.0f, 1.0f, 1.2f, 1.2f, 1.4f};
        // The category is between 1 and 4 after the checks, so entry 0 of the table is only there
        // to make the index match. T2 gives 1.2 and T4 gives 1.4.
        s.St = st[g.CategoriaTopografica];
        s.ClasseUso = g.ClasseUso;
        s.VitaNominale = static_cast<int16_t>(g.VitaNominale);
        s.Smorzamento = static_cast<float>(g.Smorzamento);
        s.Latitudine = g.Latitudine;
        s.Longitudine = g.Longitudine;
        s.Comune = g.Comune;
        s.Provincia = g.Provincia;
        for (int i = 0; i < 4; ++i)
            s.Pericolosita[i + 1] = {static_cast<float>(g.ag[i]), static_cast<float>(g.F0[i]), static_cast<float>(g.TcStar[i])};
        s.qX = static_cast<float>(g.qX);
        s.qY = static_cast<float>(g.qY);
        d.Regole.TipoStrutturaX.PareteDissipativa = g.PareteDissipativaX ? 1 : 0;
        d.Regole.TipoStrutturaY.PareteDissipativa = g.PareteDissipativaY ? 1 : 0;
        d.Opzioni.PassoMeshPareti = static_cast<float>(g.PassoMeshPareti);
        d.Opzioni.PassoMeshPlatee = static_cast<float>(g.PassoMeshPlatee);
        d.Opzioni.TaglioPareti = g.TaglioPareti ? 1 : 0;
        d.Opzioni.RigidezzeFessurate = g.RigidezzeFessurate ? 1 : 0;
        d.Opzioni.EseguiBuckling = g.EseguiBuckling ? 1 : 0;
        d.ControlloIeT.Esegui = g.ControlloIeT ? 1 : 0;
        // Other bits of the option byte are kept as they were.
        d.ControlloIeT.Opzione = static_cast<uint8_t>(
            g.IeTUnGruppoAllaVolta ? d.ControlloIeT.Opzione | corlin::OpzioneIeTUnoAllaVolta
                                   : d.ControlloIeT.Opzione & ~corlin::OpzioneIeTUnoAllaVolta);
    };
    // Confirming the data as they are changes nothing and makes nothing stale.
    nubrel::TStrutturaDatiGenerali prova = m_.DatiGenModello.StrutturaDatiGenerali;
    applica(prova);
    if (prova == m_.DatiGenModello.StrutturaDatiGenerali)
        return;
    Gruppo(Info(nubrel::CodiceElemento::DatiGenerali, nubrel::CodiceOperazione::ModificatoUno, campi),
           [&] { m_.ModificaDatiGenerali(applica, {}, false); });
}

void TInputModello::ImpostaTravaturaReticolare(int piano, int num)
{
    ControllaAstaEsistente(m_, piano, num);
    nubrel::TElementoAsta e = m_.GestioneAste.Elem(piano, num);
    // Members of both directions share one numbering, so a valid member number may still be a
    // pillar; the type has to be tested before the subtype is changed.
    if (!nubrel::AstaOrizzontale(e.Asta.TipoAsta))
        throw EMovra("Solo una trave può essere una travatura reticolare");
    if (e.Asta.SottoTipo == nubrel::TTipoElementoAsta::Travatura)
        return;
    e.Asta.SottoTipo = nubrel::TTipoElementoAsta::Travatura;
    const int32_t info = Info(Aste, nubrel::CodiceOperazione::ModificatoUno);
    Gruppo(info, [&] { m_.GestioneAste.Sostituisci(piano, num, e, info, false); });
}

// ---------------------------------------------------------------- events

void AganciEliminazioneDaCartella(TAganciModifiche& a, std::function<std::filesystem::path()> nomeFileTmp,
                                  std::function<uint8_t()> tipoAnalisi)
{
    // Makes a hook from a function that lists file suffixes. The hooks hold their own copies of
    // the two callbacks and call them each time they run, so they follow a later change of the
    // work file or of the analysis type. The captured callbacks must stay valid for as long as the
    // hooks do.
    auto elimina = [nomeFileTmp, tipoAnalisi](auto suffissi) {
        return [nomeFileTmp, tipoAnalisi, suffissi] {
            const auto base = nomeFileTmp();
            // An empty path means that there is no work file yet: nothing is deleted. Without a
            // callback for the analysis type, 0 is used.
            if (!base.empty())
                nubrel::EliminaFileSuffissi(base, suffissi(tipoAnalisi ? tipoAnalisi() : uint8_t{0}));
        };
    };
    // Only the calculation and the checks have suffixes that depend on the analysis type; the
    // other two lists take the same argument and ignore it, so that one helper serves all four.
    a.EliminaFileCalcolo = elimina([](uint8_t t) { return nubrel::SuffissiFileCalcolo(t); });
    a.EliminaFileCalcoloCatCin = elimina([](uint8_t) { return nubrel::SuffissiFileCalcoloCatCin(); });
    a.EliminaFileVerifiche = elimina([](uint8_t t) { return nubrel::SuffissiFileVerifiche(t); });
    a.EliminaFileGraficizzazione = elimina([](uint8_t) { return nubrel::SuffissiFileGraficizzazione(); });
    // The joints' files with the timber designer's data made on the old
    // geometry, marked so that its window says so.
    a.EliminaFileUDF = [nomeFileTmp] {
        const auto base = nomeFileTmp();
        if (!base.empty())
            nubrel::EliminaFileUnioniDiForza(base);
    };
    a.SegnaUnioniDaVerificare = [nomeFileTmp] {
        const auto base = nomeFileTmp();
        if (!base.empty())
            nubrel::SegnaUnioniDaVerificare(base, nubrel::MotivoUnioniDaVerificareModifica);
    };
}

// Reacts to an edit of the model once its group is complete: it updates the states in the general
// data, then tells the window and removes the files that no longer match. It returns false, having
// done nothing, for an operation that is not the last of its group, so a group of many steps
// deletes files once.
bool GestisciModificaModello(nubrel::TInputMovra& m, int32_t info, bool ultimaOpGruppo, const TAganciModifiche& a,
                             nubrel::TEsitoInvalidazione* esito)
{
    if (!ultimaOpGruppo)
        return false;
    auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    // The states must be brought up to date before the hooks run, because the tests below read the
    // new states to choose which files to delete.
    const auto e = nubrel::ApplicaModifica(d, info);
    if (esito)
        *esito = e;
    // Every hook is optional: one that was not set is skipped, so the function also works without
    // a window.
    auto chiama = [](const std::function<void()>& f) { if (f) f(); };
    chiama(a.ImpostaFlagModifiche);
    chiama(a.GestionePulsanti);
    const auto& s = d.Stati;
    // These tests look at the resulting state and not at whether it has just changed, so deletion
    // is asked for again at each edit while the state is 0. The hooks must therefore accept that
    // the files are already gone.
    if (s.StatoCalcolo == 0) chiama(a.EliminaFileCalcolo);
    if (s.StatoMeccanismiLocali == 0) chiama(a.EliminaFileCalcoloCatCin);
    if (s.StatoVerifiche == 0) chiama(a.EliminaFileVerifiche);
    if (s.StatoGraficizzazione == 0) chiama(a.EliminaFileGraficizzazione);
    // The stored joints go only with a change that may make them
    // meaningless, never because their state was already 0 (nothing sets
    // it once they are saved): a change of the forces keeps them, marked.
    if (e.Unioni == nubrel::TEffettoUnioni::Annullate) chiama(a.EliminaFileUDF);
    else if (e.Unioni == nubrel::TEffettoUnioni::DaVerificare) chiama(a.SegnaUnioniDaVerificare);
    // Only the low 24 bits are passed on: the event code and the first eight field bits.
    if (a.AggiornaEditor3D)
        a.AggiornaEditor3D(info & 0xFFFFFF);
    if (e.ResetPreferenzeVerifiche)
        chiama(a.ImpostaPreferenzeVerificheDefault);
    // After the shift by 16, the value 4 is the bit of field 2, the site data, as Info sets it.
    // The hook thus receives true when the edit touched the site and false otherwise.
    if (e.AggiornaPreferenzePGA && a.AggiornaPreferenzePGA)
        a.AggiornaPreferenzePGA(((info >> 16) & 4) != 0);
    return true;
}

// Opens the results of an element and returns true only if the viewer was really called. Missing
// checks are the one case reported to the user; an element without results, or a missing viewer,
// gives just false.
bool GestisciRichiestaRisultati(const nubrel::TInputMovra& m, int tipoElem, int id,
                                const std::function<void(int, int)>& apriVisualizzatore)
{
    if (m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche != 2) {
        vantor::dialoghi().Messaggio("Verifica non effettuata");
        return false;
    }
    if (id <= 0)
        return false;
    if (!apriVisualizzatore)
        return false;
    apriVisualizzatore(tipoElem, id);
    return true;
}

// Finds which results belong to an element picked in the plan, as a kind and an index. True means
// that the element exists, not that it has results: the index may be 0, which
// GestisciRichiestaRisultati then turns down.
bool RichiestaRisultatiPianta(const nubrel::TInputMovra& m, TTipoElementoPianta tipo, int piano, int num,
                              TRichiestaRisultati& r)
{
    r = {};
    // Tests the storey before asking the collection for its count, and works for members, walls,
    // floors and slabs alike.
    auto nel = [&](auto& c) { return piano >= 0 && piano <= nubrel::MaxPiani && num >= 1 && num <= c.numElementi(piano); };
    switch (tipo) {
    case TTipoElementoPianta::Pilastro:
    case TTipoElementoPianta::Trave: {
        if (!nel(m.GestioneAste))
            return false;
        const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(piano, num);
        r.TipoElem = m.TipoElemRisultatiAsta(a);
        r.Id = a.IndiceVerifica;
        return true;
    }
    case TTipoElementoPianta::Muro: {
        if (!nel(m.Muri))
            return false;
        const auto w = m.Muri.getMuro(num, piano);
        r.TipoElem = 6;
        r.Id = w.IndiceVerifica;
        // The wall drawn for an infill: the infill panel's results, kept by
        // the wall load it stands on, on the floor of the storey below.
        if (w.Tamponamento != 0 && piano >= 1) {
            r.TipoElem = 10;
            r.Id = 0;
            // The load can run along the wall in either direction, so both orders of the two lines
            // are compared. The search stops at the first matching load with a positive index; a
            // match without results leaves 0 and the search goes on.
            for (int c = 1; c <= m.Carichi.numElementi(piano - 1) && r.Id <= 0; ++c) {
                const auto k = m.Carichi.getCarico(c, piano - 1);
                if ((k.Filo1 == w.Filo1 && k.Filo2 == w.Filo2) || (k.Filo1 == w.Filo2 && k.Filo2 == w.Filo1))
                    r.Id = std::max(0, k.IndiceVerificaMuro);
            }
        }
        return true;
    }
    case TTipoElementoPianta::Solaio:
        if (!nel(m.SolaiMaglie))
            return false;
        r.TipoElem = 3;
        r.Id = m.SolaiMaglie.getMaglia(num, piano).NumStc;
        return true;
    case TTipoElementoPianta::Platea:
        if (!nel(m.SolaiPlatee))
            return false;
        r.TipoElem = 7;
        r.Id = m.SolaiPlatee.getMaglia(num, piano).NumPlat;
        return true;
    default:
        return false;
    }
}

// Keeps a reference to a soil column correct when column `codice` is deleted and the ones after it
// move down by one. With the reference at 3, deleting column 1 makes it 2 and deleting column 5
// leaves it at 3. Deleting column 3 itself also leaves the number alone, but sets `usata` so that
// the caller can act on it.
void GestisciEliminaColonnaStrati(int& colonnaPlintiFEM, int codice, bool& usata)
{
    usata = codice == colonnaPlintiFEM;
    if (codice < colonnaPlintiFEM)
        --colonnaPlintiFEM;
}

// Picks the section to offer for a new member: the one used by the first member of the same
// direction, then the first whose name suggests that use, and finally section 1. It returns 0 only
// when no section is defined, a value that ControllaSezioneEsistente refuses.
int SezionePredefinita(const nubrel::TInputMovra& m, nubrel::TTipoAsta tipo)
{
    const int n = m.EditorTipologie.numTipologie();
    if (n <= 0)
        return 0;
    const bool verticale = tipo == nubrel::TTipoAsta::Pilastro || tipo == nubrel::TTipoAsta::Asta3DVerticale;
    const int totale = m.GestioneAste.getNumElemsGlob();
    for (int g = 1; g <= totale; ++g) {
        const nubrel::TAstaMovra a = m.GestioneAste.getAstaGlob(g);
        const bool v = a.TipoAsta == nubrel::TTipoAsta::Pilastro || a.TipoAsta == nubrel::TTipoAsta::Asta3DVerticale;
        // The section number is tested against the list, so a member without a section, or with
        // one that is no longer there, is passed over.
        if (v == verticale && a.Sezione >= 1 && a.Sezione <= n)
            return a.Sezione;
    }
    // The names are searched in capitals and by a shortened word, so "Pilastro 30x30" and
    // "PILASTRI" both match "PILASTR", just as "Trave" and "Travi" match "TRAV".
    const std::string cerca = verticale ? "PILASTR" : "TRAV";
    for (int t = 1; t <= n; ++t)
        if (vantor::Maiuscolo(m.EditorTipologie.Tipologia(t).Nome).find(cerca) != std::string::npos)
            return t;
    return 1;
}

vantor2::TMaterAcciaioArmature AcciaioDaMostrare(const nubrel::TInputMovra& m, int numero)
{
    ControllaNumeroMateriale(numero);
    const auto& a = m.EditorMateriali.AcciaioArm(numero);
    // A slot without a name or an elastic modulus has not been filled in, so B450C is shown in its
    // place. The result is a copy: the model keeps its empty slot until ImpostaAcciaioArmature
    // writes it.
    return a.Nome.empty() || !(a.Es > 0) ? vantor2::AcciaioB450C() : a;
}

} // namespace movra
