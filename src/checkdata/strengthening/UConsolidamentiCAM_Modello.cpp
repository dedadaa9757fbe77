// Rows of the strap-strengthening workbook from the model: the members with
// a steel-strap strengthening and the zones of their strengthening record.
#include <algorithm>
#include <cstring>

#include "checkdata/strengthening/UConsolidamentiCAM.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace checkdata {

namespace {

// Typed reads at fixed byte offsets of one strengthening record. The record is held by reference,
// so it must outlive the reader. A zone is given by the offset z of its first byte, its presence
// flag, and the other fields of the zone are counted from z.
struct TLettore {
    const nubrel::TRecordFrp& r;
    uint8_t B(std::size_t o) const { return r.Byte.Get<uint8_t>(o); }
    float F(std::size_t o) const { return r.Byte.Get<float>(o); }
    int32_t I(std::size_t o) const { return r.Byte.Get<int32_t>(o); }
    bool Presente(std::size_t z) const { return B(z) != 0; }
    // The part of a strap zone that beams and columns share.
    TZonaNastriCAM Nastri(std::size_t z) const
    {
        // Fields are packed without padding: the flag takes z, the first float z+1 to z+4, the
        // integer z+5 to z+8 and so on to z+26. The fields peculiar to a column or beam zone
        // therefore start at z+27.
        return {F(z + 1), I(z + 5), F(z + 9), B(z + 13), F(z + 14), B(z + 18), F(z + 19), F(z + 23)};
    }
    TZonaPilastroCAM ZonaPilastro(std::size_t z) const
    {
        TZonaPilastroCAM p;
        p.Nastri = Nastri(z);
        p.SpigoliLarghezza = F(z + 27);
        p.SpigoliSpessore = F(z + 31);
        // The two integers are read only behind their flag; without it Connettori stays as
        // constructed.
        if (B(z + 35) != 0)
            p.Connettori = TConnettoriCAM{I(z + 36), I(z + 40)};
        return p;
    }
    TZonaTraveCAM ZonaTrave(std::size_t z) const
    {
        TZonaTraveCAM t;
        t.Nastri = Nastri(z);
        t.TipoElementi = B(z + 27);
        // The flag of a face lies after its two floats. Intradosso repeats the layout of
        // Estradosso 108 bytes further on: 28, 32, 36, 37, 41 become 136, 140, 144, 145, 149.
        t.Estradosso = {B(z + 36) != 0, F(z + 28), F(z + 32), {I(z + 37), I(z + 41)}};
        t.Intradosso = {B(z + 144) != 0, F(z + 136), F(z + 140), {I(z + 145), I(z + 149)}};
        return t;
    }
};

} // namespace

// The three zones of a column record lie 239 bytes apart, at 8, 247 and 486, and the flag at 725
// follows the last one.
TRigaPilastroCAM RigaPilastroCAM(const nubrel::TRecordFrp& r, const std::string& nomePiano, int32_t filo)
{
    const TLettore l{r};
    TRigaPilastroCAM p;
    p.NomePiano = nomePiano;
    p.Filo = filo;
    p.UnicoBlocco = l.B(7) != 0;
    p.RinfTaglioAttivo = l.B(725) != 0;
    if (p.UnicoBlocco) {
        // A single block goes into Testa whatever the presence flag of its zone says, and Piede
        // stays as constructed.
        p.Testa = l.ZonaPilastro(486);
    } else {
        if (l.Presente(8))
            p.Testa = l.ZonaPilastro(8);
        if (l.Presente(247))
            p.Piede = l.ZonaPilastro(247);
    }
    return p;
}

// Here the zones are 348 bytes apart, at 17, 365 and 713, with the tail fields from 1061 on. A
// single block fills Inizio only, as Testa does for a column.
TRigaTraveCAM RigaTraveCAM(const nubrel::TRecordFrp& r, const std::string& nomePiano, int32_t filoI, int32_t filoF)
{
    const TLettore l{r};
    TRigaTraveCAM t;
    t.NomePiano = nomePiano;
    t.FiloI = filoI;
    t.FiloF = filoF;
    t.SopraSolaio = l.B(7) == 1;
    t.UnicoBlocco = l.B(12) != 0;
    t.HSolaio = l.F(8);
    t.RinfTaglioAttivo = l.B(1061) != 0;
    t.PassoDifferenziato = l.B(1062) != 0;
    t.LuceIniziale = l.F(1063);
    t.NumIniziale = l.I(1067);
    t.LuceFinale = l.F(1071);
    t.NumFinale = l.I(1075);
    if (t.UnicoBlocco) {
        t.Inizio = l.ZonaTrave(713);
    } else {
        if (l.Presente(17))
            t.Inizio = l.ZonaTrave(17);
        if (l.Presente(365))
            t.Fine = l.ZonaTrave(365);
    }
    return t;
}

std::optional<TNodoCAM> NodoCAM(const nubrel::TRecordFrp& r)
{
    const TLettore l{r};
    // Byte 6 tells the kind of record; any other kind gives no node, so the caller must test the
    // result.
    if (l.B(6) != TipoNodoCAM)
        return std::nullopt;
    TNodoCAM n;
    n.LarghezzaNastro = l.F(8);
    n.SpessoreNastro = l.F(12);
    n.Resistenza = l.B(16);
    n.ftk = l.F(17);
    n.fyk = l.F(21);
    n.Piastre = l.B(25) != 0;
    n.NumNastriX = l.B(26);
    n.NumNastriY = l.B(27);
    n.LarghezzaPiastraX = l.F(28);
    n.LarghezzaPiastraY = l.F(32);
    n.SpessorePiastraX = l.F(36);
    n.SpessorePiastraY = l.F(40);
    n.CondNonFessurate = l.B(44) == 1;
    return n;
}

// Counterpart of NodoCAM: both use the same offsets, so a field moved in one must be moved in the
// other.
nubrel::TRecordFrp RecordNodoCAM(const TNodoCAM& n)
{
    nubrel::TRecordFrp r;
    r.Imposta(0, 0, TipoNodoCAM, 0, 2);
    auto& b = r.Byte;
    b.Set<float>(8, n.LarghezzaNastro);
    b.Set<float>(12, n.SpessoreNastro);
    // These integers have one byte in the record: 300 is stored as 255 and -1 as 0, where a bare
    // cast would wrap 300 to 44.
    b.Set<uint8_t>(16, static_cast<uint8_t>(std::clamp(n.Resistenza, 0, 255)));
    b.Set<float>(17, n.ftk);
    b.Set<float>(21, n.fyk);
    b.Set<uint8_t>(25, n.Piastre ? 1 : 0);
    b.Set<uint8_t>(26, static_cast<uint8_t>(std::clamp(n.NumNastriX, 0, 255)));
    b.Set<uint8_t>(27, static_cast<uint8_t>(std::clamp(n.NumNastriY, 0, 255)));
    b.Set<float>(28, n.LarghezzaPiastraX);
    b.Set<float>(32, n.LarghezzaPiastraY);
    b.Set<float>(36, n.SpessorePiastraX);
    b.Set<float>(40, n.SpessorePiastraY);
    b.Set<uint8_t>(44, n.CondNonFessurate ? 1 : 0);
    return r;
}

// Replaces the contents of both lists; rows follow the order of floors and of the elements on each
// floor.
void RigheConsolidamentiCAM(const nubrel::TInputMovra& m, std::vector<TRigaPilastroCAM>& pilastri,
                            std::vector<TRigaTraveCAM>& travi)
{
    pilastri.clear();
    travi.clear();
    const auto& ga = m.GestioneAste;
    // Floors run from 0 to numPiani() included, elements from 1.
    for (int s = 0; s <= ga.numPiani(); ++s)
        for (int n = 1; n <= ga.numElementi(s); ++n) {
            const auto a = ga.getAsta1(s, n);
            // Record numbers start from 1, so 0 or less means no record, and a number beyond the
            // archive is skipped before GetFrp is asked for it.
            if (a.IdFrp <= 0 || a.IdFrp > m.GestioneFrp.Conta())
                continue;
            const auto r = m.GestioneFrp.GetFrp(a.IdFrp);
            if (r.Classe() != 2)
                continue;
            std::string nome;
            // A floor whose name can't be had still gives its rows, with an empty name.
            try {
                nome = m.DatiGenModello.getNomePiano(s);
            } catch (const std::exception&) {
                nome.clear();
            }
            // Beams and 3D members have two wires and go to the beam rows; every other type
            // becomes a column row with its first wire only.
            const bool trave = a.TipoAsta == nubrel::TTipoAsta::Trave || a.TipoAsta == nubrel::TTipoAsta::Asta3D;
            if (trave) {
                travi.push_back(RigaTraveCAM(r, nome, a.Filo1, a.Filo2));
                // The row builders receive the floor's name but not its number, which is added
                // here.
                travi.back().Piano = s;
            } else {
                pilastri.push_back(RigaPilastroCAM(r, nome, a.Filo1));
                pilastri.back().Piano = s;
            }
        }
}

std::filesystem::path EsportaTabellaConsolidamentiCAM(const nubrel::TInputMovra& m, bool apri)
{
    std::vector<TRigaPilastroCAM> pilastri;
    std::vector<TRigaTraveCAM> travi;
    RigheConsolidamentiCAM(m, pilastri, travi);
    const auto file = NomeFileConsolidamentiCAM();
    ScriviTabellaConsolidamentiCAM(file, pilastri, travi);
    // The editor is started only after the workbook has been written; an exception while writing
    // skips it.
    if (apri)
        vantor::EsegueEditor(file, false);
    return file;
}

} // namespace checkdata
