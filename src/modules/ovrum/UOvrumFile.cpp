/*
 * Reads and writes the data file of the general report, whose layout is simply the order of the
 * calls in the field routines. Those routines are templates run by either a writer or a reader, so
 * one sequence serves both directions. Saving gathers the main file in memory and puts the summary
 * in a companion file. Loading fills copies of the report and of the editors' lists and hands them
 * over only when the whole file has been accepted. The version number found in the file selects
 * the old fixed tables and decides which closing fields are present.
 */
#include "modules/ovrum/UOvrumFile.h"

#include <array>
#include <cmath>
#include <memory>
#include <type_traits>

#include "modules/ovrum/UOvrumImporta.h"
#include "modules/ovrum/UOvrumListe.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/MappaImmagine.h"

namespace ovrum {

namespace fs = std::filesystem;

// The suffix is added to the whole name and does not replace the extension: "casa.dat" gives
// "casa.dat.ovrum".
fs::path FileRiepilogoRelazione(const fs::path& fileDati)
{
    fs::path p = fileDati;
    p += ".ovrum";
    return p;
}

namespace {

// Version 1's fixed tables of the strata columns and foundations.
constexpr int FiliV1 = 1001, PianiV1 = 51;

// The common wording of the damage errors. It begins with "Il file", which LeggiFileRelazione
// looks for so as not to wrap a message twice.
std::string Danneggiato(const std::string& cosa)
{
    return "Il file della relazione generale è danneggiato (" + cosa + ")";
}

// Writes the fields in the file's order; the reader below walks the same
// routine, so that the two never drift apart.
class TScrittura {
public:
    // Lets the shared routines choose at compile time the code that only one direction can run,
    // such as assigning to the record, which is const when writing.
    static constexpr bool Lettura = false;
    explicit TScrittura(vantor::TFlusso& f) : f_(f) {}
    vantor::TFlusso& Flusso() { return f_; }

    template <class T>
    void operator()(const T& v)
    {
        // The format follows the exact type of the field and nothing is converted, so changing a
        // field's type in the record changes the file's layout. A type with no format here stops
        // the build.
        if constexpr (std::is_same_v<T, bool>)
            f_.ScriviBoolean(v);
        else if constexpr (std::is_enum_v<T>)
            (*this)(static_cast<std::underlying_type_t<T>>(v));
        else if constexpr (std::is_same_v<T, uint8_t>)
            f_.ScriviByte(v);
        else if constexpr (std::is_same_v<T, int32_t>)
            f_.ScriviInteger(v);
        else if constexpr (std::is_same_v<T, uint32_t>)
            f_.ScriviCardinal(v);
        else if constexpr (std::is_same_v<T, float>)
            f_.ScriviSingle(v);
        else if constexpr (std::is_same_v<T, double>)
            f_.ScriviDouble(v);
        else
            static_assert(sizeof(T) == 0, "campo senza formato");
    }
    // A count that drives a loop: written as the record holds it.
    void Conteggio(const int32_t& n, int /*massimo*/) { f_.ScriviInteger(n); }
    void Str(const std::string& s, int n) { f_.ScriviShortString(s, n); }
    void Lista(const std::vector<std::string>& l, int n)
    {
        f_.ScriviInteger(static_cast<int32_t>(l.size()));
        for (const auto& s : l)
            f_.ScriviShortString(s, n);
    }
    // The size is ignored and no count is written: the vector must already hold exactly the bytes
    // the reader will ask for, or all the fields after it would shift.
    void Byte(const std::vector<uint8_t>& b, std::size_t) { f_.ScriviBytes(b.data(), b.size()); }
    template <std::size_t N>
    void Byte(const std::array<uint8_t, N>& b) { f_.ScriviBytes(b.data(), N); }
    void VetI(const vantor::TVetInteger& v)
    {
        f_.ScriviInteger(static_cast<int32_t>(v.size()));
        for (int32_t x : v)
            f_.ScriviInteger(x);
    }
    void MatI(const vantor::TMatInteger& m)
    {
        // The count of rows, then each row with its own count, so rows may differ in length.
        f_.ScriviInteger(static_cast<int32_t>(m.size()));
        for (const auto& r : m)
            VetI(r);
    }
    template <class R>
    void Rec(const R& r) { vantor2::ImmagineDi(r).Scrivi(f_); }
    template <class R>
    void ListaRec(const std::vector<R>& v)
    {
        f_.ScriviInteger(static_cast<int32_t>(v.size()));
        for (const auto& r : v)
            Rec(r);
    }

private:
    vantor::TFlusso& f_;
};

class TLettura {
public:
    static constexpr bool Lettura = true;
    explicit TLettura(vantor::TFlusso& f) : f_(f) {}
    vantor::TFlusso& Flusso() { return f_; }

    template <class T>
    void operator()(T& v)
    {
        if constexpr (std::is_same_v<T, bool>)
            v = f_.LeggiBoolean();
        else if constexpr (std::is_enum_v<T>) {
            // An enum is read at the width of its underlying type, the same width the writer gives
            // it, and then cast.
            std::underlying_type_t<T> u{};
            (*this)(u);
            v = static_cast<T>(u);
        } else if constexpr (std::is_same_v<T, uint8_t>)
            v = f_.LeggiByte();
        else if constexpr (std::is_same_v<T, int32_t>)
            v = f_.LeggiInteger();
        else if constexpr (std::is_same_v<T, uint32_t>)
            v = f_.LeggiCardinal();
        else if constexpr (std::is_same_v<T, float>)
            v = f_.LeggiSingle();
        else if constexpr (std::is_same_v<T, double>)
            v = f_.LeggiDouble();
        else
            static_assert(sizeof(T) == 0, "campo senza formato");
    }
    void Conteggio(int32_t& n, int massimo)
    {
        n = f_.LeggiInteger();
        // Both ends are accepted, 0 and `massimo`. The check comes before the caller's loops,
        // which use the count to index the record's tables.
        if (n < 0 || n > massimo)
            throw vantor::EFileDanneggiato(Danneggiato("un conteggio vale " + std::to_string(n)));
    }
    // Looks at the length byte first, so that a text longer than its field is reported as damage:
    // in a field of 50, a length byte of 60 is refused.
    void Str(std::string& s, int n)
    {
        const auto pos = f_.Posizione();
        const uint8_t len = f_.LeggiByte();
        if (len > n)
            throw vantor::EFileDanneggiato(Danneggiato("testo più lungo del suo campo"));
        // Back to the length byte, because LeggiShortString reads it again as part of the string.
        f_.Posiziona(pos);
        s = f_.LeggiShortString(n);
    }
    void Lista(std::vector<std::string>& l, int n)
    {
        // An entry takes its capacity plus the length byte: 74 bytes for texts of 73.
        const int32_t c = f_.LeggiConteggio(static_cast<std::size_t>(n) + 1);
        l.assign(static_cast<std::size_t>(c), std::string());
        for (auto& s : l)
            Str(s, n);
    }
    void Byte(std::vector<uint8_t>& b, std::size_t n)
    {
        // The file holds no count for these bytes, so the size comes from the caller and the
        // vector is sized before its pointer is used.
        b.resize(n);
        f_.LeggiBytes(b.data(), n);
    }
    template <std::size_t N>
    void Byte(std::array<uint8_t, N>& b) { f_.LeggiBytes(b.data(), N); }
    void VetI(vantor::TVetInteger& v)
    {
        const int32_t c = f_.LeggiConteggio(4);
        v.assign(static_cast<std::size_t>(c), 0);
        for (auto& x : v)
            x = f_.LeggiInteger();
    }
    void MatI(vantor::TMatInteger& m)
    {
        // The 4 is the least a row can take, its own count, since an empty row has nothing else.
        const int32_t c = f_.LeggiConteggio(4);
        m.assign(static_cast<std::size_t>(c), {});
        for (auto& r : m)
            VetI(r);
    }
    template <class R>
    void Rec(R& r)
    {
        // A record travels as an image of R::Dimensione bytes with no count or mark ahead of it;
        // the conversion to and from the image is in MappaImmagine.
        vantor::TImmagineByte<R::Dimensione> img;
        img.Leggi(f_);
        r = vantor2::DaImmagine<R>(img);
    }
    template <class R>
    void ListaRec(std::vector<R>& v)
    {
        // The count is tied to the full size of a record, and the vector is filled with default
        // records before each is read in place.
        const int32_t c = f_.LeggiConteggio(R::Dimensione);
        v.assign(static_cast<std::size_t>(c), R{});
        for (auto& r : v)
            Rec(r);
    }

private:
    vantor::TFlusso& f_;
};

// One view of the geometric description: picture, text, name.
template <class A, class S, class L>
void Vista(A& a, S& immagine, L& descr, S& nome, int capDescr)
{
    // Only the capacity of the description changes between the kinds of view: 45 for levels and
    // elevations, 43 for sections, axonometries and the others.
    a.Str(immagine, 250);
    a.Lista(descr, capDescr);
    a.Str(nome, 255);
}

// As in the other field routines, R is const when writing and not when reading, so one body serves
// both. The file carries no names or marks for the fields: moving, adding or removing a call
// shifts the bytes that follow and makes existing files unreadable, unless it is tied to a
// version.
template <class A, class R>
void Impostazioni(A& a, R& p)
{
    a(p.Header); a(p.Footer); a(p.InsSomm);
    a(p.MargSup); a(p.MargInf); a(p.MargSx); a(p.MargDx);
    a.Str(p.IntSup, 50); a.Str(p.IntInf, 50);
    a(p.CarCap); a(p.CarPar); a(p.CarText); a(p.CarTab);
    a(p.HeadFoot1pag); a(p.indiceCar); a.Str(p.Carattere, 50); a(p.ColoreTesto); a(p.ColoreRiemp);
    a(p.PresTB); a(p.PresIntest); a(p.Data); a.Str(p.Immagine, 250);
}

template <class A, class R>
void Localizzazione(A& a, R& l)
{
    a.Str(l.Comune, 200); a(l.Long); a(l.Lat); a.Str(l.Provincia, 50); a.Str(l.Indirizzo, 200);
    a.Str(l.Foglio, 20); a.Str(l.Particella, 20); a.Str(l.Sub, 20);
}

// The four parties are not laid out alike: the client has no qualification, so his block has five
// texts and the other three have six.
template <class A, class R>
void Soggetti(A& a, R& s)
{
    a.Str(s.Committente, 200); a.Str(s.Ind_Comm, 200); a.Str(s.Citta_Comm, 100); a.Str(s.Prov_Comm, 50);
    a.Str(s.Tel_Comm, 20);
    a.Str(s.Progettista, 200); a.Str(s.Qual_Prog, 50); a.Str(s.Ind_Prog, 200); a.Str(s.Citta_Prog, 100);
    a.Str(s.Prov_Prog, 50); a.Str(s.Tel_Prog, 20);
    a.Str(s.Calcolatore, 200); a.Str(s.Qual_Calc, 50); a.Str(s.Ind_Calc, 200); a.Str(s.Citta_Calc, 100);
    a.Str(s.Prov_Calc, 50); a.Str(s.Tel_Calc, 20);
    a.Str(s.Direttore, 200); a.Str(s.Qual_Dir, 50); a.Str(s.Ind_Dir, 200); a.Str(s.Citta_Dir, 100);
    a.Str(s.Prov_Dir, 50); a.Str(s.Tel_Dir, 20);
}

template <class A, class R>
void TipoCostruzione(A& a, R& t)
{
    a(t.EdificioIsolato); a(t.EdificioEsistente);
    a(t.indTipoStrutt); a.Str(t.TipoStrutt, 200); a(t.indTipoEdificio); a.Str(t.TipoEdificio, 200);
    a(t.indTipoStrutturale); a.Str(t.TipoStrutturale, 200); a(t.indModCollasso); a.Str(t.ModCollasso, 200);
}

// Also the layout of the separate thermal record that LeggiRecordTermico and ScriviRecordTermico
// handle, so a change here reaches both files' formats and the size fixed there.
template <class A, class R>
void Temperatura(A& a, R& t)
{
    a(t.ValoriDefault); a(t.TempIni); a(t.Stagione); a(t.TempMax); a(t.TempMin); a(t.TempInt); a(t.TempEst);
    a(t.TempEstDefault); a(t.TempAria); a(t.FattAssorb); a(t.Esposizione); a(t.Interrato); a(t.Prof);
}

template <class A, class R>
void AzioneSismica(A& a, R& s)
{
    a(s.FattStrutt); a(s.SuoloFond); a(s.CoeffVisc); a(s.FattAmpl); a(s.AliqSismSLU); a(s.CoeffProt);
    a(s.FattImp); a(s.AliqSismSLD); a(s.CoeffQ0); a(s.CoeffQz); a(s.CatTopo);
}

// The fields from the start to the steel and timber check lists (items 1
// to 79); `Intestazione` has read items 1 and 2 already when reading.
template <class A, class R, class E>
void CampiFinoVerifiche(A& a, R& r, E& ed, int32_t versione)
{
    a(r.normativa);
    Impostazioni(a, r.Imp);
    a.Lista(r.Oggetto, 73);
    Localizzazione(a, r.Loc);
    Soggetti(a, r.Sogg);
    TipoCostruzione(a, r.TipoCostr);
    auto& g = r.DescrGeom;
    // The four counts come before the views because the loops below depend on them: only the views
    // in use are on file. Conteggio has by then refused a count beyond the arrays.
    a.Conteggio(g.NumeroLiv, TDescrGeom::MaxViste);
    a.Conteggio(g.NumeroSez, TDescrGeom::MaxViste);
    a.Conteggio(g.NumeroAss, TDescrGeom::MaxViste);
    a.Conteggio(g.NumeroAltro, TDescrGeom::MaxViste);
    a.Str(g.NomeAltro, 50);
    a.Str(g.Larg, 10); a.Str(g.Lung, 10); a.Str(g.Alt, 10);
    a.VetI(g.NumLineeLiv); a.VetI(g.NumLineeSez); a.VetI(g.NumLineeAss); a.VetI(g.NumLineeAltro);
    for (int i = 0; i < g.NumeroLiv; ++i) {
        auto& v = g.Liv[static_cast<std::size_t>(i)];
        Vista(a, v.Immagine, v.Descr, v.NomeLiv, 45);
    }
    // The elevations have no count: the whole array is always on file, used or not.
    for (auto& v : g.Prosp) Vista(a, v.Immagine, v.Descr, v.NomeProsp, 45);
    for (int i = 0; i < g.NumeroSez; ++i) {
        auto& v = g.Sez[static_cast<std::size_t>(i)];
        Vista(a, v.Immagine, v.Descr, v.NomeSez, 43);
    }
    for (int i = 0; i < g.NumeroAss; ++i) {
        auto& v = g.Ass[static_cast<std::size_t>(i)];
        Vista(a, v.Immagine, v.Descr, v.NomeAss, 43);
    }
    for (int i = 0; i < g.NumeroAltro; ++i) {
        auto& v = g.Altro[static_cast<std::size_t>(i)];
        Vista(a, v.Immagine, v.Descr, v.NomeAltro, 43);
    }
    a.Lista(r.Conf.DescrNord, 65); a.Lista(r.Conf.DescrSud, 65); a.Lista(r.Conf.DescrEst, 65);
    a.Lista(r.Conf.DescrOvest, 65);
    auto& in = r.Inter;
    a.Lista(in.DescrGas, 70); a.Lista(in.DescrAcqua, 70); a.Lista(in.DescrElettr, 70); a.Lista(in.DescrTel, 70);
    a.Lista(in.DescrFogne, 70);
    a.Conteggio(in.NumInterf, TInterferenze::MaxInterf);
    a.VetI(in.NumLineeInterf);
    for (int i = 0; i < in.NumInterf; ++i) {
        auto& x = in.Interf[static_cast<std::size_t>(i)];
        a.Str(x.NomeInterf, 50);
        a.Lista(x.Descr, 68);
    }
    a.Lista(r.DescrCarGeo, 73);
    // The editor's list reads and writes its own format directly on the stream, in the middle of
    // the report's fields. It must consume exactly what it wrote, or the fields after it are
    // misread. The materials further down work the same way.
    if constexpr (A::Lettura) ed.Strati.leggeStream(a.Flusso()); else ed.Strati.salvaStream(a.Flusso());
    auto& st = r.Stratig;
    a(st.NColonne);
    for (auto& i : st.IndiceCol) a(i);
    for (auto& s : st.Immagine) a.Str(s, 255);
    a.Str(st.DottGeo, 100);
    auto& m = r.CarMat;
    a(m.UsatoCls); a(m.UsatoAccCls); a(m.UsatoAccCarp); a(m.UsatoLegno); a(m.UsatoMur);
    a(m.Materiali_PERSO);
    a(m.ClasseServizioLegno);
    for (auto& s : m.KMod) a.Str(s, 10);
    if constexpr (A::Lettura) ed.Materiali.leggeStream(a.Flusso()); else ed.Materiali.salvaStream(a.Flusso());
    a.Str(m.CemIdrNormMin, 50); a.Str(m.CemIdrNormMax, 50); a.Str(m.SabbiaMalta, 50); a.Str(m.ResCompr, 50);
    a.Str(m.MaltaPremis, 50); a.Str(m.AcquaMaltaMin, 50); a.Str(m.AcquaMaltaMax, 50);
    for (auto& s : m.TipoCemento) a.Str(s, 100);
    for (auto& s : m.Cemento) a.Str(s, 100);
    for (auto& s : m.SabbiaCongl) a.Str(s, 50);
    for (auto& s : m.Ghiaia) a.Str(s, 50);
    for (auto& s : m.AcquaCongl) a.Str(s, 50);
    a(m.PresMaltaForte); a(m.PresMaltaAllet);
    for (auto& s : m.classeEspo) a.Str(s, 50);
    for (auto& s : m.dimMaxAgg) a.Str(s, 50);
    a(r.Vita.indice); a.Str(r.Vita.Vita, 255); a.Str(r.Vita.Descr, 255); a(r.Vita.Valore);
    a(r.indiceClasse); a.Str(r.ClasseCostr, 255); a(r.ClasseDutt);
    auto& az = r.Azioni;
    a(az.StampaCarNeve); a(az.StampaAzVento); a(az.StampaAzTerm); a(az.StampaAzSism);
    a(az.CarNeve.Neve); a.Str(az.CarNeve.FileNeve, 255); a(az.AzVento.Vento); a.Str(az.AzVento.FileVento, 255);
    a(az.AzTerm.AzTerm); a.Str(az.AzTerm.FileAzTerm, 255);
    a.Rec(az.CarNeve.RNeve); a.Rec(az.AzVento.RVento); Temperatura(a, az.AzTerm.RAzTerm); AzioneSismica(a, az.AzSism);
    a.Lista(az.DescrAzAltro, 44); a.Str(az.ImmAltro, 250); a.Str(az.NomeAltro, 50);
    a.Lista(az.CarNeve.DescrNeve, 43); a.Str(az.CarNeve.Immagine_1, 250); a.Str(az.CarNeve.Immagine_2, 250);
    a.Lista(az.AzVento.DescrVento, 43); a.Str(az.AzVento.Immagine_1, 250); a.Str(az.AzVento.Immagine_2, 250);
    a.Lista(az.AzTerm.DescrAzTerm, 43); a.Str(az.AzTerm.Immagine_1, 250); a.Str(az.AzTerm.Immagine_2, 250);
    // The size is given because this buffer is a vector, which the reader has to size itself.
    a.Byte(r.DatiSpettro.B, r.DatiSpettro.Dimensione);
    a(r.SLD.NumTamp);
    for (auto& s : r.SLD.NomeTamp) a.Str(s, 36);
    for (auto& s : r.SLD.SLDDescr) a.Str(s, 200);
    a.Str(r.SLD.ValLim, 10); a.Str(r.SLD.IndiceTamp, 10);
    auto& ic = r.InfoCodCalc;
    a.Str(ic.NomeSoftware, 100); a.Str(ic.Vers, 20); a.Str(ic.Prod, 255); a.Str(ic.Indirizzo, 255);
    a.Lista(ic.Descr, 38);
    a.Lista(r.TipoAnalisi, 73);
    auto& al = r.Allegati;
    a(al.NumListaForn);
    for (auto& b : al.TipoListaForn) a(b);
    for (auto& s : al.NomeTipoListaForn) a.Str(s, 200);
    a(al.NumListaUtente);
    a.Lista(al.NomeTipoListaUtente, 200);
    for (auto& b : r.Elementi) a(b);
    a(r.MetVer);
    // A second copy of the importance factor, which the chapters read.
    a(az.AzSism.FattImp);
    a(r.NumFili); a(r.NumeroPiani);
    if constexpr (A::Lettura) {
        // The two sizes are checked before the tables are allocated. From version 2 on they are
        // also held against the bytes left, four for a column and one for a foundation: 10 lines
        // and 3 floors need 10 x 4 x 5 = 200.
        if (r.NumFili < 0 || r.NumeroPiani < 0)
            throw vantor::EFileDanneggiato(Danneggiato("fili fissi o piani negativi"));
        // The line number itself is the index, so the highest a table of 1001 rows can hold is
        // 1000, and the highest floor is 50.
        if (versione == 1 && (r.NumFili >= FiliV1 || r.NumeroPiani >= PianiV1))
            throw vantor::EFileDanneggiato(Danneggiato("fili fissi o piani oltre le tabelle"));
        // Each element of the two tables takes five bytes together.
        if (versione >= 2 &&
            static_cast<int64_t>(r.NumFili) * (static_cast<int64_t>(r.NumeroPiani) + 1) * 5 > a.Flusso().Rimanenti())
            throw vantor::EFileDanneggiato(Danneggiato("fili fissi o piani oltre la fine del file"));
        // Row 0 stays empty; a model without fixed lines keeps no rows.
        const std::size_t righe = r.NumFili > 0 ? static_cast<std::size_t>(r.NumFili) + 1 : 0;
        // Rows go by line number from 1 and cells by floor from 0: 2 lines and 3 floors give three
        // rows, the first empty and the others of four cells.
        r.NumCol.assign(righe, {});
        r.BoolFondPres.assign(righe, {});
        for (int l = 1; l <= r.NumFili; ++l) {
            r.NumCol[static_cast<std::size_t>(l)].assign(static_cast<std::size_t>(r.NumeroPiani) + 1, 0);
            r.BoolFondPres[static_cast<std::size_t>(l)].assign(static_cast<std::size_t>(r.NumeroPiani) + 1, false);
        }
    }
    // Uses at(), so writing a record whose table is smaller than NumFili and NumeroPiani say
    // raises an error instead of reading outside it.
    auto cella = [&](auto& mat, int l, int s) -> auto& {
        return mat.at(static_cast<std::size_t>(l)).at(static_cast<std::size_t>(s));
    };
    // A plain `if`, because the version is known only at run time: this branch is compiled for the
    // writer too, and the `if constexpr` inside keeps the assignment out of it.
    if (A::Lettura && versione == 1) {
        // Read only: the program writes the current layout alone.
        for (int l = 0; l < FiliV1; ++l)
            for (int s = 0; s < PianiV1; ++s) {
                // All 1001 x 51 = 51051 integers are read, even those outside the model, because
                // the next field starts after the whole table. Only the cells within the model's
                // lines and floors are kept.
                const int32_t v = a.Flusso().LeggiInteger();
                if constexpr (A::Lettura)
                    if (l >= 1 && l <= r.NumFili && s <= r.NumeroPiani)
                        cella(r.NumCol, l, s) = v;
            }
    } else {
        for (int l = 1; l <= r.NumFili; ++l)
            for (int s = 0; s <= r.NumeroPiani; ++s) a(cella(r.NumCol, l, s));
    }
    // The strata record lies between the columns and the foundations, so the two tables cannot be
    // joined in one loop.
    a.Rec(r.Strati);
    if (A::Lettura && versione == 1) {
        // Four tables of one kind of foundation each: a foundation stands
        // where any of them says so.
        for (int k = 0; k < 4; ++k)
            for (int l = 0; l < FiliV1; ++l)
                for (int s = 0; s < PianiV1; ++s) {
                    // As with the columns, each flag is read to move the stream on. A true one is
                    // stored and a false one is passed over, so a later table cannot clear what an
                    // earlier one has set.
                    const bool v = a.Flusso().LeggiBoolean();
                    if constexpr (A::Lettura)
                        if (v && l >= 1 && l <= r.NumFili && s <= r.NumeroPiani)
                            r.BoolFondPres[static_cast<std::size_t>(l)][static_cast<std::size_t>(s)] = true;
                }
    } else {
        for (int l = 1; l <= r.NumFili; ++l)
            for (int s = 0; s <= r.NumeroPiani; ++s) {
                if constexpr (A::Lettura) {
                    r.BoolFondPres[static_cast<std::size_t>(l)][static_cast<std::size_t>(s)] =
                        a.Flusso().LeggiBoolean();
                } else {
                    // at() stops the writing when the foundation table is smaller than the sizes
                    // already written ahead of it.
                    const bool v = r.BoolFondPres.at(static_cast<std::size_t>(l)).at(static_cast<std::size_t>(s));
                    a(v);
                }
            }
    }
    for (auto& s : r.Consistenza) a.Str(s, 100);
    for (auto* u : {&r.UsatoCls, &r.UsatoAccArm, &r.UsatoAccCarp, &r.UsatoLegno, &r.UsatoMuratura})
        for (auto& b : *u) a(b);
    a(r.Importato);
    a(r.tipoStrutt); a(r.tipoAnOrizz); a(r.tipoAnVert); a(r.tipoDiscr);
    a.Lista(r.TeoriaVerif, 73); a.Lista(r.ConCarVal, 73); a.Lista(r.Normative, 73);
    auto& sr = r.SommRisult;
    // Checked against MaxViste before the loop below indexes the pictures, the selection flags and
    // the descriptions with it.
    a.Conteggio(sr.NumeroViste, TRisultati::MaxViste);
    a.VetI(sr.NumLineeVis);
    for (int i = 0; i < sr.NumeroViste; ++i) {
        const auto k = static_cast<std::size_t>(i);
        a.Str(sr.ImmViste[k], 20);
        a(sr.selezionata[k]);
        a.Lista(sr.DescrVis[k], 45);
    }
    a.Byte(r.Solaio);
    a.Str(r.extArch, 3);
    a(r.numFiliFissi); a(r.NumPiani); a(r.ZonaSismica);
    a(r.NumCombFisse_SLV_SLC); a(r.NumCombFisse_SLD_SLO); a(r.NumCombFisse_SLE_Car); a(r.NumCombFisse_SLE_Freq);
    a(r.NumCombFisse_SLE_QPerm);
    a(r.NumAzFisse_SLV_SLC); a(r.NumAzFisse_SLD_SLO); a(r.NumAzFisse_SLE_Car); a(r.NumAzFisse_SLE_Freq);
    a(r.NumAzFisse_SLE_QPerm);
    a(r.numCombUt_SLV_SLC); a(r.numCombUt_SLD_SLO); a(r.numCombUt_SLE_Car); a(r.numCombUt_SLE_Freq);
    a(r.numCombUt_SLE_Qperm);
    a(r.numAzUt);
    a(r.T1Calcolo); a(r.C1Calcolo); a(r.psi2); a(r.eccAccidentale); a(r.percSismaSec); a(r.CoeffGammaI);
    a(r.duttilita); a(r.DorarSimultanei); a(r.eccentricitaSismaSec); a(r.DatiNormativa);
    a(r.Gerarchia_Resistenze_Progetta); a(r.Gerarchia_Resistenze_Verifica);
    a(r.FlagTraveFond); a(r.FlagPlatea); a(r.FlagPlintoDir); a(r.FlagPlintoPali); a(r.PGA); a(r.SismaZ_presente);
    a.Str(r.ValTravePiano, 30); a.Str(r.ValPilPiano, 30);
    a.Lista(r.nomePianoGen, 20); a.Lista(r.nomePianoNodo, 20); a.Lista(r.nomePianoNodoMaster, 20);
    a.Lista(r.nomePianoAsta, 20); a.Lista(r.nomePianoMuro, 20); a.Lista(r.nomePianoPla, 20);
    a.Lista(r.FiliFissiPla, 100);
    a.Lista(r.NomePianoTraviConv, 30);
    a.VetI(r.DestinazioneUso);
    a.MatI(r.NodoInTraviConv); a.MatI(r.NodoFinTraviConv);
    a(r.TipoAnalisiOriz); a(r.TipoAnalisiVert);
    a.Byte(r.nomeUtente.B);
    a(r.EsitoCalcolo);
    // Here and below, a buffer passed alone is an array that carries its own size; one passed with
    // Dimensione is a vector.
    a.Byte(r.Coeff.B);
    a.Byte(r.DatiComb.B, r.DatiComb.Dimensione);
    a.Byte(r.datiDestUsoPiani.B);
    a.Rec(r.datiCalcoloQX); a.Rec(r.datiCalcoloQY);
    a.ListaRec(r.AstaF); a.ListaRec(r.Muro); a.ListaRec(r.Pla);
    a.Byte(r.VerAcciaio.B, r.VerAcciaio.Dimensione);
    a.Byte(r.VerLegno.B, r.VerLegno.Dimensione);
    for (auto& b : r.TipiVerValidi) a(b);
}

template <class A, class R>
void LimitiEsercizio(A& a, R& r)
{
    // One variable serves both directions: it starts as the record's own number of families, which
    // the writer stores; the reader replaces it with the file's number and the two are compared. A
    // different number would put the figures under the wrong elements.
    int32_t famiglie = static_cast<int32_t>(r.LimitiSLE.size());
    a(famiglie);
    if constexpr (A::Lettura)
        if (famiglie != static_cast<int32_t>(r.LimitiSLE.size()))
            throw vantor::EFileDanneggiato(Danneggiato("i limiti di esercizio sono di " + std::to_string(famiglie) +
                                                       " famiglie di elementi invece di " +
                                                       std::to_string(r.LimitiSLE.size())));
    for (auto& f : r.LimitiSLE)
        for (auto& c : f)
            for (auto* v : std::array{&c.fck, &c.fyk, &c.freccia, &c.fessura}) {
                // Stored before it is checked, which does no harm to the open report:
                // LeggiFileRelazione reads into a copy that is dropped on a throw. Zero passes;
                // 100, a negative figure, an infinity or a NaN is refused.
                a(*v);
                // A factor, a ratio or a width in mm: never negative, and a
                // figure of 100 or more is no limit of these checks.
                if constexpr (A::Lettura)
                    if (!std::isfinite(*v) || *v < 0 || *v >= 100)
                        throw vantor::EFileDanneggiato(Danneggiato("un limite di esercizio vale " +
                                                                   std::to_string(*v)));
            }
}

// New fields are appended here, each behind its version. The writer passes the current version, so
// the branches for older files matter only to the reader: a version 3 file has its description
// read and its limits set to the defaults, while a version 2 file has neither on file.
template <class A, class R>
void CampiGeotecnici(A& a, R& r, int32_t versione)
{
    a(r.VerGeo.Stampata); a(r.VerGeo.indApproccio);
    for (auto& b : r.VerGeo.ElemPresente) a(b);
    a(r.Calc_Port_Da_Strat); a(r.metodo);
    // The engineer's description of the structural model closes the file
    // from version 3 on; an older file had none and reads it empty.
    if (versione >= 3)
        a.Lista(r.ModStrutt, cap::Testo);
    else if constexpr (A::Lettura)
        r.ModStrutt.clear();
    // The members' serviceability limits follow from version 4 on: the
    // count of families, then per family and combination the factors on
    // fck and fyk, the deflection ratio and the crack width. An older file
    // kept none and reads the default preferences' figures of its code.
    if (versione >= 4)
        LimitiEsercizio(a, r);
    else if constexpr (A::Lettura)
        LimitiSLEPredefiniti(r);
}

} // namespace

bool LeggiRecordTermico(const std::vector<uint8_t>& dati, TTemperatura& t)
{
    // Must equal the bytes Temperatura consumes. Fewer bytes return false with `t` unchanged; any
    // beyond these are ignored.
    constexpr std::size_t Dim = 31;
    if (dati.size() < Dim)
        return false;
    vantor::TFlussoMemoria m(std::vector<uint8_t>(dati.begin(), dati.begin() + Dim));
    TLettura a(m);
    // Decoded into a local record, so `t` changes only when the whole record has been read.
    TTemperatura letto;
    Temperatura(a, letto);
    t = letto;
    return true;
}

// Goes through the same field routine as the reader, so the bytes returned can be given back to
// LeggiRecordTermico.
std::vector<uint8_t> ScriviRecordTermico(const TTemperatura& t)
{
    vantor::TFlussoMemoria m;
    TScrittura a(m);
    Temperatura(a, t);
    return m.Dati();
}

// The main file is composed in memory and saved by the last call, so an error while the fields are
// being written leaves the existing report file as it was.
void SalvaFileRelazione(const fs::path& file, const TOvrum& r, const TEditoriRelazione& editori)
{
    vantor::TFlussoMemoria m;
    TScrittura a(m);
    // The identity and the version of the layout written here, whatever
    // the record says: a record read from an older version is written as the
    // current one.
    a.Byte(GuidOvrum);
    a(VersioneOvrum);
    CampiFinoVerifiche(a, r, editori, VersioneOvrum);
    // The summary goes to its own file and not into `m`, so its place between the two field
    // routines has no effect on the bytes of the main file.
    r.SL.ScriviFile(FileRiepilogoRelazione(file));
    CampiGeotecnici(a, r, VersioneOvrum);
    m.SalvaSuFile(file);
}

TEsitoLettura LeggiFileRelazione(const fs::path& file, TOvrum& r, TEditoriRelazione& editori)
{
    if (!fs::is_regular_file(file))
        throw vantor::EFileDanneggiato("Il file della relazione generale " + file.filename().string() +
                                       " non esiste");
    vantor::TFlussoMemoria m;
    m.CaricaDaFile(file);
    TLettura a(m);
    // The copies start from the caller's present values, so whatever the file does not carry keeps
    // the value it had. An exception further down drops them and leaves `r` and `editori` as they
    // were.
    auto nuovo = std::make_unique<TOvrum>(r);
    auto ed = std::make_unique<TEditoriRelazione>(editori);
    TEsitoLettura esito;
    try {
        a.Byte(nuovo->GUID);
        // Identity first, then version, then the fields: a foreign file is refused before any of
        // its bytes are taken for a version or a count.
        if (nuovo->GUID != GuidOvrum)
            throw vantor::EFileDanneggiato("Il file " + file.filename().string() +
                                           " non è un file di dati della relazione generale");
        a(nuovo->versione);
        // Kept apart from damage, with its own exception: the bytes may be intact, but their
        // layout is not known here.
        if (nuovo->versione > VersioneOvrum)
            throw vantor::EVersioneFile("Il file " + file.filename().string() +
                                        " è stato scritto da una versione più recente del programma (versione " +
                                        std::to_string(nuovo->versione) +
                                        " dei dati): aggiornare il programma per leggerlo");
        if (nuovo->versione < 1)
            throw vantor::EFileDanneggiato(Danneggiato("versione " + std::to_string(nuovo->versione)));
        esito.versione = nuovo->versione;
        // Set aside because nuovo->versione is raised to the current version before
        // CampiGeotecnici, which still needs the one in the file.
        const int32_t versione = nuovo->versione;
        CampiFinoVerifiche(a, *nuovo, *ed, versione);
        // A file read from an older layout is kept from now on in the
        // layout the program writes.
        nuovo->versione = VersioneOvrum;
        // Comes before the summary is read because `nuovo` began as a copy of `r`: if the summary
        // file is not read, the previous report's summary would otherwise stay in this one.
        nuovo->SL.InizializzaDati();
        std::string motivo;
        // A false result does not stop the loading: the outcome and its reason go back to the
        // caller in `esito`.
        esito.riepilogoLetto = nuovo->SL.LeggiFile(FileRiepilogoRelazione(file), &motivo);
        esito.motivoRiepilogo = motivo;
        CampiGeotecnici(a, *nuovo, versione);
        // Bytes left over mean that the fields and the file do not agree on the layout, even if
        // each value looked acceptable, so the file is refused.
        if (!m.Fine())
            throw vantor::EFileDanneggiato(Danneggiato("dati oltre la fine attesa"));
    } catch (const vantor::EVersioneFile&) {
        // Passed on as it is, without the wording for damaged files.
        throw;
    } catch (const vantor::EFileDanneggiato& e) {
        const std::string t = e.what();
        // A prefix test: messages that already begin with "Il file" are complete and go on
        // unchanged. Any other, such as a short one from the stream, is put inside the common
        // wording, so "testo" becomes "Il file della relazione generale è danneggiato (testo)".
        if (t.rfind("Il file", 0) == 0)
            throw;
        throw vantor::EFileDanneggiato(Danneggiato(t));
    }
    // From here on the caller's report is replaced; the steps above have worked on the copies
    // alone.
    r = std::move(*nuovo);
    editori = std::move(*ed);
    // The solver's model of a saved report comes from the results' copy in
    // its folder; a copy that cannot be read leaves the report as read.
    TCartelleRelazione c;
    // The results are looked for in the folder of the report file. This step works directly on
    // `r`, after the handover, because they are added to a report already accepted.
    c.CartellaLavoro = file.parent_path();
    TRegistroImportazione registro;
    ImportaRisultatiCalcolo(false, nullptr, c, r, registro);
    // True only when the results file is there and the import has logged nothing: a single entry
    // of any kind makes it false.
    esito.risultatiLetti = fs::is_regular_file(c.CartellaLavoro / FileCalcoloGenerale) && registro.Conteggio == 0;
    return esito;
}

} // namespace ovrum
