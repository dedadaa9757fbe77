/*
 * Builds the workbook of the strap strengthening as text cells, a sheet for columns and a sheet
 * for beams. ScriviTabellaConsolidamentiCAM turns each member into a row of strings through the
 * Celle functions, and ScriviFoglio lays the rows under a heading described by a TFoglio. Both
 * TFoglio descriptions are built once and shared with the public row formatters. Cells and
 * headings are matched by position alone, so a column added or moved must change in the Celle
 * function, widths, alignments, headings, units, groups and border columns together.
 */
#include "checkdata/strengthening/UConsolidamentiCAM.h"
#include "checkdata/strengthening/UConsolidamentiCAM_XLS.h"

#include <cstdio>
#include <map>
#include <system_error>
#include <tuple>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"

namespace checkdata {

std::filesystem::path NomeFileConsolidamentiCAM() { return NomeFileLavoro(".ConsolidamentiCAM.xlsx"); }

namespace {

// The values are the workbook's own alignment constants, so a column's entry goes to
// AllineamentoRiga unconverted.
enum TAllinea : uint8_t { Sx = chaLeft, Centro = chaCenter, Dx = chaRight };

// The format must hold a single floating-point conversion. The buffer keeps 63 characters and
// snprintf cuts anything longer.
std::string Fmt(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v);
    return b;
}
std::string Int(long long v) { return std::to_string(v); }
std::string SiNo(bool b) { return b ? "SI" : "NO"; }
// Count and diameter joined by the UTF-8 bytes of Ø: 4 connectors of diameter 16 read "4Ø16".
std::string Conn(const TConnettoriCAM& c) { return Int(c.Numero) + "\xC3\x98" + Int(c.Diametro); }

// A group heading over columns [c1, c2] of a heading row.
struct TGruppo {
    // Row and columns count from 0, and c2 is the last column inside the group.
    int riga, c1, c2;
    const char* testo;
};

struct TFoglio {
    const char* nome;
    std::vector<int> larghezze;               // 1/256 of a character
    std::vector<TAllinea> allinea;            // data alignment per column
    // In ascending order, one entry for the first column of each member end; ScriviFoglio takes
    // the last entry as the start of the second end.
    std::vector<int> bordoSxMedio;            // columns with a medium left border
    int ultima;                               // column with a medium right border
    std::vector<const char*> intest, unita;   // rows 3 and 4
    std::vector<TGruppo> gruppi;              // rows 0 to 2
};

// Declared ahead because ScriviFoglio and the row formatters use the descriptions before their
// definitions further down.
const TFoglio& FoglioPilastri();
const TFoglio& FoglioTravi();

uint8_t BordoSx(const TFoglio& f, int c)
{
    for (int m : f.bordoSxMedio)
        if (m == c)
            return xbsMedium;
    return xbsThin;
}
uint8_t BordoDx(const TFoglio& f, int c) { return c == f.ultima ? xbsMedium : xbsThin; }

// Alignment and borders of every cell of one row of a sheet.
void FormattaRiga(const TFoglio& f, TXLSWorksheet& S, int riga, bool centrato, uint8_t sotto, uint8_t sopra)
{
    // The number of widths sets the number of columns, so allinea must be at least as long. Cell
    // contents are not touched.
    for (int c = 0; c < static_cast<int>(f.larghezze.size()); ++c) {
        AllineaCella(S, c, riga, AllineamentoRiga(centrato, f.allinea[static_cast<std::size_t>(c)]));
        BordiCella(S, c, riga, sotto, sopra, BordoDx(f, c), BordoSx(f, c));
    }
}

// Every row of `righe` must hold a string for each column of the sheet, since the cells are read
// without a bounds check.
void ScriviFoglio(TXLSWorksheet& S, const TFoglio& f, const std::vector<std::vector<std::string>>& righe)
{
    S.SetName(f.nome);
    const int nc = static_cast<int>(f.larghezze.size());
    for (int c = 0; c < nc; ++c)
        S.GetColumns().AddIfNone(c).SetWidth(f.larghezze[static_cast<std::size_t>(c)]);
    // The sheet is told by the address of its description: each is a single static object, and a
    // copy of the columns' one would be formatted as beams.
    const bool pilastri = &f == &FoglioPilastri();
    auto formatta = [&](int riga, bool centrato, uint8_t sotto, uint8_t sopra) {
        if (pilastri)
            FormattaRigaPilastri(S, riga, centrato, sotto, sopra);
        else
            FormattaRigaTravi(S, riga, centrato, sotto, sopra);
    };
    // Heading rows 0 to 2: every cell framed at the sides, the groups merged
    // and framed, medium at the outer edges of each end group.
    for (int r = 0; r <= 2; ++r)
        formatta(r, true, xbsNone, r == 0 ? xbsThin : xbsNone);
    // Groups come after the row formatting, which sets the borders of each cell and would
    // overwrite the frames drawn here.
    for (const auto& g : f.gruppi) {
        // Sets the sheet's current area, which the merge and the border call below then work on.
        S.CellArea().SetSize(g.c1, g.riga, g.c2, g.riga);
        S.SetAsString(g.c1, g.riga, g.testo);
        UnisciArea(S);
        const uint8_t sx = g.riga == 0 || BordoSx(f, g.c1) == xbsMedium ? xbsMedium : xbsThin;
        // A group ending just before the second member end also closes with a medium line: in the
        // column sheet "Spigoli" ends at 14 and 14 + 1 = 15, while "Trasversali" ends at 11 and
        // stays thin.
        const uint8_t dx = g.riga == 0 || g.c2 == f.ultima || g.c2 + 1 == f.bordoSxMedio.back() ? xbsMedium : xbsThin;
        BordiArea(S, sx, dx, xbsNone, g.riga == 0 ? xbsThin : xbsNone);
    }
    for (int c = 0; c < nc; ++c) {
        S.SetAsString(c, 3, f.intest[static_cast<std::size_t>(c)]);
        S.SetAsString(c, 4, f.unita[static_cast<std::size_t>(c)]);
    }
    // Name and unit read as one box: row 3 has the top line, row 4 the bottom one, and neither
    // draws a line between them.
    formatta(3, true, xbsNone, xbsThin);
    formatta(4, true, xbsThin, xbsNone);
    S.CellArea().SetSize(0, 0, nc - 1, 4);
    S.AreaRange().SetHorizAlignment(chaCenter);
    S.AreaRange().SetFontStyle(true);
    for (std::size_t r = 0; r < righe.size(); ++r) {
        // Data starts under the five heading rows, 0 to 4.
        const int rr = 5 + static_cast<int>(r);
        for (int c = 0; c < nc; ++c) {
            const auto& t = righe[r][static_cast<std::size_t>(c)];
            if (t.empty())
                S.ClearCell(c, rr);
            else
                S.SetAsString(c, rr, t);
        }
        // Runs for empty cells too, after they are cleared, so a blank zone still shows its grid.
        formatta(rr, false, xbsThin, xbsThin);
    }
}

} // namespace

void FormattaRigaPilastri(TXLSWorksheet& S, int riga, bool centrato, uint8_t sotto, uint8_t sopra)
{
    FormattaRiga(FoglioPilastri(), S, riga, centrato, sotto, sopra);
}

void FormattaRigaTravi(TXLSWorksheet& S, int riga, bool centrato, uint8_t sotto, uint8_t sopra)
{
    FormattaRiga(FoglioTravi(), S, riga, centrato, sotto, sopra);
}

namespace {

const TFoglio& FoglioPilastri()
{
    // Built at the first call and then kept, so the returned reference stays valid and its address
    // can identify the sheet.
    static const TFoglio f = [] {
        TFoglio p;
        p.nome = "Pilastri";
        p.larghezze = {4500, 1500, 3600, 3600, 1500, 1500, 2000, 2000, 2000, 2000, 2200, 2200, 2000,
                       2000, 2500, 1500, 1500, 2000, 2000, 2000, 2000, 2200, 2200, 2000, 2000, 2500};
        // Four columns for the member, then the same eleven for each end: 4 + 2·11 = 26, the count
        // that widths, headings and units must also reach.
        p.allinea = {Sx, Dx, Centro, Centro};
        for (int e = 0; e < 2; ++e)
            for (TAllinea a : {Dx, Dx, Dx, Dx, Dx, Dx, Dx, Dx, Dx, Dx, Centro})
                p.allinea.push_back(a);
        // The first end starts at 4 and the second at 4 + 11 = 15, whose last column is 15 + 10 =
        // 25.
        p.bordoSxMedio = {4, 15};
        p.ultima = 25;
        p.intest = {"Piano", "Filo", "Unico Blocco", "Rinf.Tag.Att."};
        p.unita = {"", "", "", ""};
        for (int e = 0; e < 2; ++e) {
            for (const char* t : {"Luce", "Num.", "Largh.", "Avvolg.", "Spess.", "Resist.", "ftk", "fyk", "Largh.",
                                  "Spess.", "Conness."})
                p.intest.push_back(t);
            for (const char* t : {"%", "", "cm", "", "mm", "%", "daN/cm\xC2\xB2", "daN/cm\xC2\xB2", "cm", "mm", ""})
                p.unita.push_back(t);
        }
        // Row, first column, last column, text. An empty text still merges and frames its columns.
        // "Luce", at 4 and 15, lies under the end's title but outside the groups of rows 1 and 2.
        p.gruppi = {{0, 4, 14, "Testa"},       {0, 15, 25, "Piede"},      {1, 5, 11, "Trasversali"},
                    {1, 12, 14, "Spigoli"},    {1, 16, 22, "Trasversali"}, {1, 23, 25, "Spigoli"},
                    {2, 7, 11, "Nastri"},      {2, 12, 14, ""},           {2, 18, 22, "Nastri"},
                    {2, 23, 25, ""}};
        return p;
    }();
    return f;
}

const TFoglio& FoglioTravi()
{
    static const TFoglio f = [] {
        TFoglio t;
        t.nome = "Travi";
        t.larghezze = {4500, 2000, 3600, 3600, 1500, 3600};
        // Widths of the seventeen columns of one end, appended twice: 6 + 2·17 = 40 columns in
        // all.
        const int fine[17] = {1500, 1500, 2000, 2000, 2000, 2000, 2200, 2200, 2500,
                                 1500, 2000, 2000, 2000, 2000, 2000, 2000, 2000};
        for (int w : fine)
            t.larghezze.push_back(w);
        for (int w : fine)
            t.larghezze.push_back(w);
        t.allinea = {Sx, Centro, Centro, Centro, Dx, Centro};
        for (int e = 0; e < 2; ++e)
            for (TAllinea a : {Dx, Dx, Dx, Dx, Dx, Dx, Dx, Dx, Centro, Centro, Dx, Dx, Centro, Centro, Dx, Dx, Centro})
                t.allinea.push_back(a);
        // The ends start at 6 and 6 + 17 = 23, and the second closes at 23 + 16 = 39.
        t.bordoSxMedio = {6, 23};
        t.ultima = 39;
        t.intest = {"Piano", "Fili", "Disposizione", "Unico Blocco", "H sol.", "Rinf.Tag.Att."};
        t.unita = {"", "", "", "", "cm", ""};
        for (int e = 0; e < 2; ++e) {
            for (const char* s : {"Luce", "Num.", "Largh.", "Avvolg.", "Spess.", "Resist.", "ftk", "fyk", "Elementi",
                                  "Conness. no diss.", "Largh.", "Spess.", "Conness.", "Conness. no diss.", "Largh.",
                                  "Spess.", "Conness."})
                t.intest.push_back(s);
            for (const char* s : {"%", "", "cm", "", "mm", "%", "daN/cm\xC2\xB2", "daN/cm\xC2\xB2", "", "", "cm", "mm",
                                  "", "", "cm", "mm", ""})
                t.unita.push_back(s);
        }
        t.gruppi = {{0, 6, 22, "Estremo iniziale"}, {0, 23, 39, "Estremo finale"}, {1, 7, 13, "Trasversali"},
                    {1, 14, 22, "Longitudinali"},   {1, 24, 30, "Trasversali"},    {1, 31, 39, "Longitudinali"},
                    {2, 7, 8, ""},                  {2, 9, 13, "Nastri"},           {2, 15, 18, "Estradosso"},
                    {2, 19, 22, "Intradosso"},      {2, 24, 25, ""},                {2, 26, 30, "Nastri"},
                    {2, 32, 35, "Estradosso"},      {2, 36, 39, "Intradosso"}};
        return t;
    }();
    return f;
}

// Adds eight cells in the order of the headings "Luce" to "fyk"; columns and beams both begin an
// end with them.
void CelleNastri(std::vector<std::string>& r, const TZonaNastriCAM& z)
{
    r.push_back(Fmt("%1.0f", z.Luce));
    r.push_back(Int(z.NumNastri));
    r.push_back(Fmt("%f", z.Larghezza));
    r.push_back(Int(z.Avvolgimenti));
    r.push_back(Fmt("%f", z.Spessore));
    r.push_back(Int(z.Resistenza));
    r.push_back(Fmt("%f", z.ftk));
    r.push_back(Fmt("%f", z.fyk));
}

void CellePilastro(std::vector<std::string>& r, const std::optional<TZonaPilastroCAM>& z)
{
    // A missing zone still takes its eleven cells, eight for the straps and three for the corners,
    // or the next end would slide to the left under the wrong headings.
    if (!z) {
        r.resize(r.size() + 11);
        return;
    }
    CelleNastri(r, z->Nastri);
    r.push_back(Fmt("%f", z->SpigoliLarghezza));
    r.push_back(Fmt("%f", z->SpigoliSpessore));
    r.push_back(z->Connettori ? Conn(*z->Connettori) : "");
}

// Adds four cells. The connectors are written only with the flag set; otherwise their cell stays
// blank whatever the record holds.
void CellePiatto(std::vector<std::string>& r, const TPiattoCAM& p)
{
    r.push_back(SiNo(p.ConnNoDiss));
    r.push_back(Fmt("%f", p.Larghezza));
    r.push_back(Fmt("%f", p.Spessore));
    r.push_back(p.ConnNoDiss ? Conn(p.Connettori) : "");
}

void CelleTrave(std::vector<std::string>& r, const std::optional<TZonaTraveCAM>& z)
{
    // Seventeen blanks stand for eight strap cells, one for the kind of element and four for each
    // of the two faces.
    if (!z) {
        r.resize(r.size() + 17);
        return;
    }
    CelleNastri(r, z->Nastri);
    r.push_back(z->TipoElementi == 1 ? "Piatti" : "Piastre imbutite");
    CellePiatto(r, z->Estradosso);
    CellePiatto(r, z->Intradosso);
}

} // namespace

void ScriviTabellaConsolidamentiCAM(const std::filesystem::path& file, const std::vector<TRigaPilastroCAM>& pilastri,
                                    const std::vector<TRigaTraveCAM>& travi)
{
    TXLSReadWriteII5 xls;
    xls.SetFilename(file);
    xls.Clear();
    int foglio = -1;
    // Hands out the sheets in order and adds one when the workbook has too few. As the index moves
    // only when a sheet is needed, beams without columns go on the first sheet.
    auto prossimo = [&]() -> TXLSWorksheet& {
        ++foglio;
        if (xls.GetSheets().Count() <= foglio)
            xls.GetSheets().Add();
        return xls.GetSheets().GetItems(foglio);
    };
    if (!pilastri.empty()) {
        std::vector<std::vector<std::string>> righe;
        for (std::size_t i = 0; i < pilastri.size(); ++i) {
            const auto& p = pilastri[i];
            std::vector<std::string> r;
            // The storey's name appears only where the storey number differs from the row above.
            // Rows not grouped by storey repeat the name at each change.
            r.push_back(i == 0 || pilastri[i - 1].Piano != p.Piano ? p.NomePiano : "");
            r.push_back(Int(p.Filo));
            r.push_back(SiNo(p.UnicoBlocco));
            r.push_back(SiNo(p.RinfTaglioAttivo));
            CellePilastro(r, p.Testa);
            // A whole-member zone sits in Testa, so the foot is left blank even if Piede holds a
            // value.
            CellePilastro(r, p.UnicoBlocco ? std::nullopt : p.Piede);
            righe.push_back(std::move(r));
        }
        ScriviFoglio(prossimo(), FoglioPilastri(), righe);
    }
    if (!travi.empty()) {
        std::vector<std::vector<std::string>> righe;
        for (std::size_t i = 0; i < travi.size(); ++i) {
            const auto& t = travi[i];
            std::vector<std::string> r;
            r.push_back(i == 0 || travi[i - 1].Piano != t.Piano ? t.NomePiano : "");
            // The two end numbers as one text: 12 and 15 give "12-15".
            r.push_back(Int(t.FiloI) + "-" + Int(t.FiloF));
            r.push_back(t.SopraSolaio ? "Sopra solaio" : "Sotto solaio");
            r.push_back(SiNo(t.UnicoBlocco));
            r.push_back(Fmt("%f", t.HSolaio));
            r.push_back(SiNo(t.RinfTaglioAttivo));
            CelleTrave(r, t.Inizio);
            // As for columns, a single block is shown under the first end only and Fine is
            // ignored.
            CelleTrave(r, t.UnicoBlocco ? std::nullopt : t.Fine);
            righe.push_back(std::move(r));
        }
        ScriviFoglio(prossimo(), FoglioTravi(), righe);
    }
    // Reached with both lists empty too: the workbook is then written with no table in it.
    xls.Write();
}

} // namespace checkdata
