/*
 * Turns a drawing into DXF text, either the 2000 format with handles and subclass markers or, for
 * versions 10 to 12, the plainer R12 form. Both writers first compute the geometry and style of
 * the dimensions, because a dimension finds its *Dn block and its style by a running number: model
 * space first, then block by block. Values go out as pairs of lines, code then value. Hatches are
 * written whole in the 2000 format and broken into solids, lines and points for R12. Figures too
 * long for their dimension are placed by LatiFigureQuote, which tries GeometriaQuota's layouts
 * against the neighbours.
 */
#include "platform/vantor/DxfScrittura.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/vantor/Flussi.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/RtfModello.h"

namespace vantor {

namespace {

// Group 11 of a dimension is the middle of its figure, and a program that
// lays the figure again from it (LibreCAD always, any CAD once the
// dimension is edited) centres the text there. Our geometry block sets the
// figure's foot a gap over the dimension line (`GeometriaQuota`): the
// middle is half its height higher, else the figure is drawn across the line.
TPointD MezzoTestoQuota(const DxfEntita& q, const std::vector<DxfEntita>& geometria)
{
    // The text's point is the middle of its foot, so the shift goes along the text's up direction:
    // a figure of height 2 with its foot at (5, 0.5) and no rotation has its middle at (5, 1.5).
    for (const auto& g : geometria)
        if (g.tipo == DxfTipo::Testo && !g.punti.empty()) {
            const double a = g.rotazione * std::numbers::pi / 180.0, h = g.altezza / 2;
            return {g.punti[0].X - h * std::sin(a), g.punti[0].Y + h * std::cos(a)};
        }
    // Without a figure in the geometry, as when the dimension has fewer than four points, the
    // stored text point serves, or the origin when there is none.
    return q.punti.size() > 1 ? q.punti[1] : TPointD{0, 0};
}


// The geometry of each dimension of `entita` (one drawing's or one
// block's), in order, its figure on the side its neighbours leave free.
void GeometrieQuote(const std::vector<DxfEntita>& entita, bool se1, bool se2,
                    std::vector<std::vector<DxfEntita>>& out)
{
    // The sides run parallel to all entities, not to the dimensions alone, hence the index i.
    // Results are appended to out and never cleared, which lets a block's dimensions carry on the
    // numbering of the model space. A dimension with too few points still adds an empty list, so
    // the numbers after it do not slip.
    const auto lati = LatiFigureQuote(entita);
    for (std::size_t i = 0; i < entita.size(); ++i)
        if (entita[i].tipo == DxfTipo::Quota) out.push_back(GeometriaQuota(entita[i], se1, se2, lati[i]));
}

// Both writers define a block of this name, and the arrow inserts made by GeometriaQuota refer to
// it, so the name must be the same in all three places.
constexpr const char* kFreccia = "FrecciaBrivon";

std::string Num(double v)
{
    // Infinity and not-a-number have no form in the file and are written as 0.0. A whole number
    // gets ".0" so that it still reads as a real: 3 becomes "3.0", while 0.25 and 1e+20 stay as
    // they are.
    if (!std::isfinite(v)) v = 0.0;
    // to_chars with a precision writes what printf's "%.10g" writes, without
    // its locale and format parsing (a sheet run formats millions of them).
    char buf[64];
    const auto fine = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 10).ptr;
    std::string s(buf, fine);
    if (s.find_first_of(".eE") == std::string::npos) s += ".0";
    return s;
}

// Windows-1252 with \U+XXXX for the rest, as the 2000 format stores text.
std::string TestoDxf(std::string_view s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size();) {
        char32_t c = LeggiCarattereUtf8(s, i);
        // A line break inside a value would end it early and put every pair after it out of step,
        // so breaks are dropped. Other control characters, the tab among them, meet neither branch
        // below and vanish too.
        if (c == '\n' || c == '\r') continue;
        int b = ByteWindows1252(c);
        // Bytes 0x80 to 0x9F are written only for characters that lie elsewhere in Unicode: the
        // euro sign, U+20AC, goes out as byte 0x80. A control character such as U+0081 is written
        // as \U+0081 instead, and so is a letter outside the code page: U+0416 gives \U+0416.
        if (b >= 0 && c >= 0x20 && !(b >= 0x80 && b <= 0x9F && c < 0x100)) {
            r += static_cast<char>(b);
        } else if (c >= 0x20) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(c));
            r += buf;
        }
    }
    return r;
}

// The dimension styles a file declares: the drawing's named ones, then one
// per distinct (text height, arrow size) of its dimensions, which each
// dimension references. Readers that ignore the per-dimension overrides
// (LibreCAD) size the texts and arrows from the style.
struct StiliQuotaFile {
    std::vector<DxfStileQuota> stili;
    // Read with the same running number that gives a dimension its *Dn block, so both must be
    // counted in the same order.
    std::vector<std::size_t> perQuota; // index into stili, in dimension order
    // The header's text height and arrow size: those of the most frequent
    // dimension (the first of equals), the drawing's own when it has none.
    // Readers that size every dimension from the header (LibreCAD) draw the
    // drawing's dimensions at their size.
    double altezzaTesto = 2.5, freccia = 2.5;
    double fattoreLunghezza = 1.0;
};

// Point and signs are replaced so that the number can be part of a style name: 2.5 gives "2p5",
// 0.00001 gives "1em05" and 1000000 gives "1eP06".
std::string NomeDimensione(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    std::string s;
    for (char ch : std::string(buf)) s += ch == '.' ? 'p' : ch == '-' ? 'm' : ch == '+' ? 'P' : ch;
    return s;
}

// The drawing's named styles keep their places at the front, and the generated ones follow in
// order of first use. A dimension is matched to a style by its three numbers, not by a name it
// carries.
StiliQuotaFile PreparaStiliQuota(const DxfDisegno& d)
{
    StiliQuotaFile r;
    r.stili = d.stiliQuota;
    const std::size_t nominati = r.stili.size();
    // The dimensions of the model space first, then those inside the
    // named blocks in block order: the order the writers number them in.
    std::vector<const DxfEntita*> tutte;
    for (const auto& e : d.entita) tutte.push_back(&e);
    for (const auto& b : d.blocchi)
        if (!b.nome.empty() && b.nome[0] != '*')
            for (const auto& e : b.entita) tutte.push_back(&e);
    for (const DxfEntita* pe : tutte) {
        const DxfEntita& e = *pe;
        if (e.tipo != DxfTipo::Quota) continue;
        // Sizes left at zero are filled in before the comparison, so a dimension without a height
        // and one that states the drawing's default height share a style.
        const double h = e.altezza > 0 ? e.altezza : d.dimTxt;
        const double a = e.freccia > 0 ? e.freccia : d.dimAsz;
        const double f = e.fattoreLunghezza > 0 ? e.fattoreLunghezza : 1.0;
        // The search starts behind the named styles, so a dimension gets a generated style even
        // when a named one has the same sizes. The tolerance is relative above 1 and absolute
        // below it. Height 2.5, arrow 2 and factor 1 give "QUOTA_H2p5_F2"; factor 0.1 adds
        // "_L0p1".
        std::size_t k = nominati;
        for (; k < r.stili.size(); ++k)
            if (std::abs(r.stili[k].altezzaTesto - h) <= 1e-9 * std::max(1.0, h) &&
                std::abs(r.stili[k].freccia - a) <= 1e-9 * std::max(1.0, a) &&
                std::abs(r.stili[k].fattoreLunghezza - f) <= 1e-9 * std::max(1.0, f))
                break;
        // A style reading other lengths than the drawing's units says so in its name.
        if (k == r.stili.size())
            r.stili.push_back({"QUOTA_H" + NomeDimensione(h) + "_F" + NomeDimensione(a) +
                                   (f != 1.0 ? "_L" + NomeDimensione(f) : std::string()),
                               h, a, "STANDARD", f});
        r.perQuota.push_back(k);
    }
    r.altezzaTesto = d.dimTxt;
    r.freccia = d.dimAsz;
    // The header takes the style most used in the model space.
    std::vector<std::size_t> conta(r.stili.size(), 0);
    const std::size_t nModello = static_cast<std::size_t>(std::count_if(
        d.entita.begin(), d.entita.end(), [](const DxfEntita& e) { return e.tipo == DxfTipo::Quota; }));
    // The model space's dimensions were collected first, so the first nModello entries of perQuota
    // are theirs and those inside blocks do not vote.
    for (std::size_t i = 0; i < nModello && i < r.perQuota.size(); ++i) ++conta[r.perQuota[i]];
    // The strict comparison below keeps the earlier style on a tie: counts of 2, 5 and 5 choose
    // the second one.
    std::size_t migliore = 0, piu = 0;
    for (std::size_t k = 0; k < conta.size(); ++k)
        if (conta[k] > piu) piu = conta[k], migliore = k;
    // When dimensions stand only inside blocks, all counts stay 0 and the header keeps the
    // drawing's own sizes with factor 1.
    if (piu > 0) {
        r.altezzaTesto = r.stili[migliore].altezzaTesto;
        r.freccia = r.stili[migliore].freccia;
        r.fattoreLunghezza = r.stili[migliore].fattoreLunghezza;
    }
    return r;
}

// Writes the 2000 format. The object keeps references to the drawing and the progress function, so
// both must outlive it. It serves for one call of Scrivi, since the lists of handles and geometry
// only grow.
class Scrittore {
public:
    Scrittore(const DxfDisegno& d, const std::function<void(int, int)>& av) : d_(d), av_(av) {}

    std::string Scrivi()
    {
        // Must come first: the number of handles to reserve and the size of the record table both
        // depend on how many dimensions there are.
        PreparaQuote();
        // Handles fixed for the tables; entities take them from 0x100 on.
        prossimo_ = 0x100;
        // These handles are reserved ahead because the tables name them before the blocks and
        // layouts they belong to are written. With two user blocks and three dimensions, the
        // blocks take 100 and 101, the dimensions 102 to 104, the arrow 105 and the layouts 106
        // and 107, all in hexadecimal.
        for (std::size_t i = 0, n = blocchiUtente().size(); i < n; ++i) hRecord_.push_back(Nuovo());
        for (std::size_t i = 0; i < quote_.size(); ++i) hRecordQuote_.push_back(Nuovo());
        hRecordFreccia_ = Nuovo();
        hLayoutModel_ = Nuovo();
        hLayoutCarta_ = Nuovo();

        std::string corpo;
        Tabelle(corpo);
        Blocchi(corpo);
        Entita(corpo);
        Oggetti(corpo);
        corpo += "0\nEOF\n";

        // The header is built after the body though it stands before it: $HANDSEED must lie above
        // every handle in use, and that is known only once the last entity has taken its own.
        std::string r;
        Intestazione(r);
        r += corpo;
        return r;
    }

private:
    const DxfDisegno& d_;
    const std::function<void(int, int)>& av_;
    unsigned prossimo_ = 0x100;
    // The first list runs parallel to blocchiUtente(), the second to quote_; the record table and
    // the block section both go through them by index.
    std::vector<unsigned> hRecord_, hRecordQuote_;
    unsigned hRecordFreccia_ = 0, hLayoutModel_ = 0, hLayoutCarta_ = 0;
    std::vector<std::vector<DxfEntita>> quote_; // geometry per dimension, in entity order
    StiliQuotaFile stiliQuota_;
    std::string out_;

    // Fixed handles.
    static constexpr unsigned hVport = 0x10, hLtype = 0x11, hLayer = 0x12, hStyle = 0x13, hView = 0x14,
                              hUcs = 0x15, hAppid = 0x16, hDimstyle = 0x17, hBlockRec = 0x18, hModelRec = 0x19,
                              hPaperRec = 0x1A, hDizRadice = 0x1B, hDizGruppi = 0x1C, hDizLayout = 0x1D,
                              hModelBlk = 0x1E, hModelEnd = 0x1F, hPaperBlk = 0x20, hPaperEnd = 0x21,
                              hVportRec = 0x22, hAppidRec = 0x23, hDimstyleRec = 0x24;

    // Handles only climb from 0x100, while the constants above end at 0x24, so a new handle never
    // meets one of those.
    unsigned Nuovo() { return prossimo_++; }

    // The file holds handles as hexadecimal digits without a prefix: 0x1A is written "1A".
    static std::string H(unsigned h)
    {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%X", h);
        return buf;
    }

    // The application's name must come before its groups, since it tells a reader whose data
    // follows. Only strings (1000) pass through the text conversion; the other values are already
    // text and go out as stored. A name without groups, or groups without a name, write nothing.
    static void DatiEstesi(std::string& r, const DxfEntita& e)
    {
        if (e.appDatiEstesi.empty() || e.datiEstesi.empty())
            return;
        G(r, 1001, TestoDxf(e.appDatiEstesi));
        for (const auto& [codice, valore] : e.datiEstesi)
            G(r, codice, codice == 1000 ? TestoDxf(valore) : valore);
    }
    // The pair of code line and value line is the only structure of the file. The value must not
    // hold a line break, which is why names and texts go through TestoDxf first.
    static void G(std::string& r, int codice, const std::string& valore)
    {
        r += std::to_string(codice);
        r += '\n';
        r += valore;
        r += '\n';
    }
    static void G(std::string& r, int codice, double v) { G(r, codice, Num(v)); }
    // Whole numbers have a function with a name of its own: an int given to G would choose the
    // double version and a flag would be written "1.0" instead of "1".
    static void I(std::string& r, int codice, long long v) { G(r, codice, std::to_string(v)); }

    // Names beginning with '*' are left out because the writer makes the model space, paper space
    // and dimension blocks itself. The pointers lead into the drawing and keep its order, on which
    // the reserved handles depend.
    std::vector<const DxfBlocco*> blocchiUtente() const
    {
        std::vector<const DxfBlocco*> v;
        for (const auto& b : d_.blocchi)
            if (b.nome.empty() || b.nome[0] != '*') v.push_back(&b);
        return v;
    }

    void PreparaQuote()
    {
        // A dimension inside a block needs its geometry block as one of the
        // model space does: numbered after those, block by block.
        GeometrieQuote(d_.entita, d_.dimSe1, d_.dimSe2, quote_);
        for (const DxfBlocco* b : blocchiUtente()) GeometrieQuote(b->entita, d_.dimSe1, d_.dimSe2, quote_);
        stiliQuota_ = PreparaStiliQuota(d_);
    }

    void Intestazione(std::string& r)
    {
        G(r, 0, "SECTION");
        G(r, 2, "HEADER");
        auto var = [&](const char* n) { G(r, 9, n); };
        var("$ACADVER"); G(r, 1, "AC1015");
        var("$DWGCODEPAGE"); G(r, 3, "ANSI_1252");
        var("$HANDSEED"); G(r, 5, H(prossimo_ + 1));
        var("$INSUNITS"); I(r, 70, d_.unita);
        var("$MEASUREMENT"); I(r, 70, 1);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // A computed extent uses the plain text boxes, without their justification; an empty
        // drawing states zeros.
        if (d_.estensioneDaLimiti) {
            x0 = d_.limiteMin.X, y0 = d_.limiteMin.Y, x1 = d_.limiteMax.X, y1 = d_.limiteMax.Y;
        } else if (!d_.Estensione(x0, y0, x1, y1)) {
            x0 = y0 = x1 = y1 = 0;
        }
        var("$EXTMIN"); G(r, 10, x0); G(r, 20, y0); G(r, 30, 0.0);
        var("$EXTMAX"); G(r, 10, x1); G(r, 20, y1); G(r, 30, 0.0);
        var("$LIMMIN"); G(r, 10, d_.limiteMin.X); G(r, 20, d_.limiteMin.Y);
        var("$LIMMAX"); G(r, 10, d_.limiteMax.X); G(r, 20, d_.limiteMax.Y);
        // A paged sheet's paper: a CAD program's print takes it from here
        // (without it LibreCAD printed every sheet on an A4 upright).
        if (d_.estensioneDaLimiti) {
            var("$PLIMMIN"); G(r, 10, d_.limiteMin.X); G(r, 20, d_.limiteMin.Y);
            var("$PLIMMAX"); G(r, 10, d_.limiteMax.X); G(r, 20, d_.limiteMax.Y);
        }
        var("$LTSCALE"); G(r, 40, 1.0);
        var("$DIMASZ"); G(r, 40, stiliQuota_.freccia);
        var("$DIMTXT"); G(r, 40, stiliQuota_.altezzaTesto);
        var("$DIMSCALE"); G(r, 40, 1.0);
        // Written only when it differs from 1, which is what a reader assumes without it.
        if (stiliQuota_.fattoreLunghezza != 1.0) {
            var("$DIMLFAC"); G(r, 40, stiliQuota_.fattoreLunghezza);
        }
        // Figures stand above the dimension line, as GeometriaQuota lays them out; a reader that
        // builds the dimension again then puts them on the same side.
        var("$DIMTAD"); I(r, 70, 1);
        var("$DIMSE1"); I(r, 70, d_.dimSe1 ? 1 : 0);
        var("$DIMSE2"); I(r, 70, d_.dimSe2 ? 1 : 0);
        var("$CLAYER"); G(r, 8, "0");
        G(r, 0, "ENDSEC");
        G(r, 0, "SECTION");
        G(r, 2, "CLASSES");
        G(r, 0, "ENDSEC");
    }

    // The count is written before the records, so each caller must know it beforehand and then
    // write that many, followed by its own ENDTAB.
    void ApriTabella(std::string& r, const char* nome, unsigned h, std::size_t n)
    {
        G(r, 0, "TABLE");
        G(r, 2, nome);
        G(r, 5, H(h));
        G(r, 330, "0");
        G(r, 100, "AcDbSymbolTable");
        I(r, 70, static_cast<long long>(n));
    }

    // The head shared by the table records, with the table's handle as owner. Dimension styles do
    // not use it, because their handle goes into another group.
    void Record(std::string& r, const char* tipo, unsigned h, unsigned tabella, const char* sottoclasse)
    {
        G(r, 0, tipo);
        G(r, 5, H(h));
        G(r, 330, H(tabella));
        G(r, 100, "AcDbSymbolTableRecord");
        G(r, 100, sottoclasse);
    }

    void Tabelle(std::string& r)
    {
        G(r, 0, "SECTION");
        G(r, 2, "TABLES");

        ApriTabella(r, "VPORT", hVport, 1);
        Record(r, "VPORT", hVportRec, hVport, "AcDbViewportTableRecord");
        G(r, 2, "*Active");
        I(r, 70, 0);
        G(r, 10, 0.0); G(r, 20, 0.0); G(r, 11, 1.0); G(r, 21, 1.0);
        // These values stand when the drawing is empty, since Estensione then leaves them alone:
        // the view is centred on (50, 50) and 110 high. Otherwise the height is that of the
        // drawing plus a tenth, and at least 1, so that a drawing of a single horizontal line
        // still has a view.
        double x0 = 0, y0 = 0, x1 = 100, y1 = 100;
        d_.Estensione(x0, y0, x1, y1);
        G(r, 12, (x0 + x1) / 2); G(r, 22, (y0 + y1) / 2);
        G(r, 40, std::max(1.0, (y1 - y0) * 1.1));
        G(r, 41, 1.5);
        G(r, 0, "ENDTAB");

        // The two extra entries are ByBlock and ByLayer, which the loop below writes and the
        // drawing's own list does not hold.
        ApriTabella(r, "LTYPE", hLtype, d_.tipiLinea.size() + 2);
        for (const char* n : {"ByBlock", "ByLayer"}) {
            Record(r, "LTYPE", Nuovo(), hLtype, "AcDbLinetypeTableRecord");
            G(r, 2, n); I(r, 70, 0); G(r, 3, ""); I(r, 72, 65); I(r, 73, 0); G(r, 40, 0.0);
        }
        for (const auto& t : d_.tipiLinea) {
            Record(r, "LTYPE", Nuovo(), hLtype, "AcDbLinetypeTableRecord");
            G(r, 2, TestoDxf(t.nome));
            I(r, 70, 0);
            G(r, 3, TestoDxf(t.descrizione));
            I(r, 72, 65);
            I(r, 73, static_cast<long long>(t.elementi.size()));
            // Group 40 is the length of one whole repeat, gaps included: 1.0, -0.25, 0.0, -0.25
            // adds up to 1.5.
            double tot = 0;
            for (double x : t.elementi) tot += std::abs(x);
            G(r, 40, tot);
            for (double x : t.elementi) {
                G(r, 49, x);
                I(r, 74, 0);
            }
        }
        G(r, 0, "ENDTAB");

        // DEFPOINTS (never plotted) is always written last, the same way.
        std::size_t nLayer = 1;
        // The same test stands in the loop that writes the records, so the count and the records
        // agree.
        for (const auto& l : d_.layer)
            if (l.nome != "DEFPOINTS") ++nLayer;
        ApriTabella(r, "LAYER", hLayer, nLayer);
        for (const auto& l : d_.layer) {
            if (l.nome == "DEFPOINTS") continue;
            Record(r, "LAYER", Nuovo(), hLayer, "AcDbLayerTableRecord");
            G(r, 2, TestoDxf(l.nome));
            I(r, 70, 0);
            // Checked again here because the layer list is open to direct changes that do not pass
            // through AggiungiLayer.
            I(r, 62, l.colore < 1 || l.colore > 255 ? 7 : l.colore);
            G(r, 6, TestoDxf(l.tipoLinea.empty() ? "CONTINUOUS" : l.tipoLinea));
            I(r, 370, PesoStandard(l.spessore));
        }
        Record(r, "LAYER", Nuovo(), hLayer, "AcDbLayerTableRecord");
        G(r, 2, "DEFPOINTS"); I(r, 70, 0); I(r, 62, 7); G(r, 6, "CONTINUOUS"); I(r, 290, 0); I(r, 370, -3);
        G(r, 0, "ENDTAB");

        ApriTabella(r, "STYLE", hStyle, d_.stiliTesto.size());
        for (const auto& s : d_.stiliTesto) {
            Record(r, "STYLE", Nuovo(), hStyle, "AcDbTextStyleTableRecord");
            // A height of 0 in the style leaves each text free to state its own in its group 40.
            G(r, 2, TestoDxf(s)); I(r, 70, 0); G(r, 40, 0.0); G(r, 41, 1.0); G(r, 50, 0.0); I(r, 71, 0);
            G(r, 42, 2.5); G(r, 3, "txt"); G(r, 4, "");
        }
        G(r, 0, "ENDTAB");

        ApriTabella(r, "VIEW", hView, 0);
        G(r, 0, "ENDTAB");
        ApriTabella(r, "UCS", hUcs, 0);
        G(r, 0, "ENDTAB");

        // Every application named by a 1001 group has to be registered here, or a CAD program may
        // refuse the extended data. ACAD is declared by hand because AppDatiEstesi leaves it out.
        const auto app = d_.AppDatiEstesi();
        ApriTabella(r, "APPID", hAppid, 1 + app.size());
        Record(r, "APPID", hAppidRec, hAppid, "AcDbRegAppTableRecord");
        G(r, 2, "ACAD"); I(r, 70, 0);
        for (const auto& a : app) {
            Record(r, "APPID", Nuovo(), hAppid, "AcDbRegAppTableRecord");
            G(r, 2, TestoDxf(a)); I(r, 70, 0);
        }
        G(r, 0, "ENDTAB");

        ApriTabella(r, "DIMSTYLE", hDimstyle, 1 + stiliQuota_.stili.size());
        G(r, 100, "AcDbDimStyleTable");
        // Dimension style records carry their handle in group 105 instead of 5, so they are
        // written out here rather than through Record.
        auto stile = [&](unsigned h, const std::string& nome, double asz, double txt, double lfac) {
            G(r, 0, "DIMSTYLE");
            G(r, 105, H(h));
            G(r, 330, H(hDimstyle));
            G(r, 100, "AcDbSymbolTableRecord");
            G(r, 100, "AcDbDimStyleTableRecord");
            G(r, 2, TestoDxf(nome)); I(r, 70, 0);
            G(r, 40, 1.0); G(r, 41, asz); G(r, 140, txt);
            if (lfac != 1.0) G(r, 144, lfac);
            I(r, 75, d_.dimSe1 ? 1 : 0); I(r, 76, d_.dimSe2 ? 1 : 0); I(r, 77, 1);
        };
        // The standard style carries the header's size, so that a file read
        // back and written again is the same file.
        stile(hDimstyleRec, "Standard", stiliQuota_.freccia, stiliQuota_.altezzaTesto, stiliQuota_.fattoreLunghezza);
        for (const auto& s : stiliQuota_.stili) stile(Nuovo(), s.nome, s.freccia, s.altezzaTesto, s.fattoreLunghezza);
        G(r, 0, "ENDTAB");

        auto utente = blocchiUtente();
        // The three added to the count are the model space, the paper space and the arrow block.
        // The order of the records matters less than their handles: each must be the one its block
        // later names as owner.
        ApriTabella(r, "BLOCK_RECORD", hBlockRec, 3 + utente.size() + quote_.size());
        // A layout of 0 means that the block has none and is written as the null handle "0".
        auto rec = [&](unsigned h, const std::string& nome, unsigned layout) {
            Record(r, "BLOCK_RECORD", h, hBlockRec, "AcDbBlockTableRecord");
            G(r, 2, TestoDxf(nome));
            G(r, 340, layout ? H(layout) : "0");
        };
        rec(hModelRec, "*Model_Space", hLayoutModel_);
        rec(hPaperRec, "*Paper_Space", hLayoutCarta_);
        rec(hRecordFreccia_, kFreccia, 0);
        for (std::size_t i = 0; i < utente.size(); ++i) rec(hRecord_[i], utente[i]->nome, 0);
        // Indices start at 0 and block names at 1: the dimension with number 0 owns "*D1". The
        // block section and the dimension entities add the same 1.
        for (std::size_t i = 0; i < quote_.size(); ++i) rec(hRecordQuote_[i], "*D" + std::to_string(i + 1), 0);
        G(r, 0, "ENDTAB");
        G(r, 0, "ENDSEC");
    }

    // Gives the largest weight of the format's list that does not exceed the one asked for: 45
    // becomes 40, and 300 becomes 211. The list must stay in rising order, since the last match
    // wins. Below zero, -1 (by layer) and -2 (by block) pass unchanged and everything else becomes
    // -3, the default.
    static int PesoStandard(int centesimi)
    {
        if (centesimi < 0) return centesimi == -1 || centesimi == -2 ? centesimi : -3;
        static const int pesi[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
        int migliore = 0;
        for (int p : pesi)
            if (p <= centesimi) migliore = p;
        return migliore;
    }

    // A handle of 0 for the beginning or the end means that a new one is taken. The record must be
    // the one declared for this block in the BLOCK_RECORD table. primaQuota is the number of the
    // first dimension inside; with -1 the dimensions in the block get no number.
    void Blocco(std::string& r, unsigned record, const std::string& nome, TPointD base, const std::string& layer,
                bool anonimo, const std::vector<DxfEntita>& entita, unsigned hInizio = 0, unsigned hFine = 0,
                int primaQuota = -1)
    {
        G(r, 0, "BLOCK");
        G(r, 5, H(hInizio ? hInizio : Nuovo()));
        G(r, 330, H(record));
        G(r, 100, "AcDbEntity");
        G(r, 8, TestoDxf(layer));
        G(r, 100, "AcDbBlockBegin");
        G(r, 2, TestoDxf(nome));
        I(r, 70, anonimo ? 1 : 0);
        G(r, 10, base.X); G(r, 20, base.Y); G(r, 30, 0.0);
        G(r, 3, TestoDxf(nome));
        G(r, 1, "");
        // primaQuota moves on only for dimensions, so they are numbered in the order in which
        // GeometrieQuote met them. The block's record is passed as the owner of its entities.
        for (const auto& e : entita) Entita(r, e, record, primaQuota >= 0 && e.tipo == DxfTipo::Quota ? primaQuota++ : -1);
        G(r, 0, "ENDBLK");
        G(r, 5, H(hFine ? hFine : Nuovo()));
        G(r, 330, H(record));
        G(r, 100, "AcDbEntity");
        G(r, 8, TestoDxf(layer));
        G(r, 100, "AcDbBlockEnd");
    }

    void Blocchi(std::string& r)
    {
        G(r, 0, "SECTION");
        G(r, 2, "BLOCKS");
        // Both layout blocks are written empty: the drawing's entities follow in the ENTITIES
        // section, with the model space record as their owner.
        Blocco(r, hModelRec, "*Model_Space", {0, 0}, "0", false, {}, hModelBlk, hModelEnd);
        Blocco(r, hPaperRec, "*Paper_Space", {0, 0}, "0", false, {}, hPaperBlk, hPaperEnd);
        DxfEntita freccia;
        freccia.tipo = DxfTipo::Altro;
        freccia.nomeTipo = "SOLID";
        freccia.colore = kColoreDaBlocco;
        // The tip lies on the origin and the body runs one unit towards -X, a third of a unit
        // wide, so the insert's scale is the arrow's length. The last corner is repeated to make a
        // triangle of a four-cornered solid. The colour by block lets the arrow follow the insert
        // that places it.
        freccia.punti = {{0, 0}, {-1, -1.0 / 6}, {-1, 1.0 / 6}, {-1, 1.0 / 6}};
        Blocco(r, hRecordFreccia_, kFreccia, {0, 0}, "0", false, {freccia});
        auto utente = blocchiUtente();
        // The blocks' dimensions are numbered on from those of the model space. With three in the
        // model space, a first block holding two gets the numbers 3 and 4, that is *D4 and *D5,
        // and the next block starts at 5.
        int q = static_cast<int>(std::count_if(d_.entita.begin(), d_.entita.end(),
                                               [](const DxfEntita& e) { return e.tipo == DxfTipo::Quota; }));
        for (std::size_t i = 0; i < utente.size(); ++i) {
            Blocco(r, hRecord_[i], utente[i]->nome, utente[i]->base, utente[i]->layer, false, utente[i]->entita, 0, 0, q);
            q += static_cast<int>(std::count_if(utente[i]->entita.begin(), utente[i]->entita.end(),
                                                [](const DxfEntita& e) { return e.tipo == DxfTipo::Quota; }));
        }
        // Written as anonymous blocks with base (0, 0), because the geometry inside is already in
        // the drawing's coordinates.
        for (std::size_t i = 0; i < quote_.size(); ++i)
            Blocco(r, hRecordQuote_[i], "*D" + std::to_string(i + 1), {0, 0}, "0", true, quote_[i]);
        G(r, 0, "ENDSEC");
    }

    void Entita(std::string& r)
    {
        G(r, 0, "SECTION");
        G(r, 2, "ENTITIES");
        int q = 0;
        const int n = static_cast<int>(d_.entita.size());
        for (int i = 0; i < n; ++i) {
            const auto& e = d_.entita[i];
            Entita(r, e, hModelRec, e.tipo == DxfTipo::Quota ? q++ : -1);
            // Progress reports the total and then the number done, at the first entity, after each
            // further 500 and at the last: with 1200 entities, at 1, 501, 1001 and 1200. An empty
            // drawing gives no call, and an empty function is skipped.
            if (av_ && (i % 500 == 0 || i + 1 == n)) av_(n, i + 1);
        }
        G(r, 0, "ENDSEC");
    }

    // Opens an entity and takes its handle. The owner is the record of the block or space that
    // holds it. Colour, line type and its scale are written only when they differ from the
    // defaults a reader assumes, by layer and 1.
    void Comune(std::string& r, const char* tipo, const DxfEntita& e, unsigned proprietario)
    {
        G(r, 0, tipo);
        G(r, 5, H(Nuovo()));
        G(r, 330, H(proprietario));
        G(r, 100, "AcDbEntity");
        G(r, 8, TestoDxf(e.layer.empty() ? "0" : e.layer));
        if (!e.tipoLinea.empty()) G(r, 6, TestoDxf(e.tipoLinea));
        if (e.colore != kColoreDaLayer) I(r, 62, std::clamp(e.colore, 0, 256));
        if (e.scalaTipoLinea != 1.0 && e.scalaTipoLinea > 0) G(r, 48, e.scalaTipoLinea);
    }

    // A point the entity does not have reads as the origin, so the groups that follow are complete
    // however short the list is.
    static TPointD P(const DxfEntita& e, std::size_t i) { return i < e.punti.size() ? e.punti[i] : TPointD{0, 0}; }

    // The three coordinates lie ten codes apart: 11 writes groups 11, 21 and 31, the last one as 0
    // because the drawing is flat.
    static void Punto(std::string& r, int c, TPointD p)
    {
        G(r, c, p.X);
        G(r, c + 10, p.Y);
        G(r, c + 20, 0.0);
    }

    void Entita(std::string& r, const DxfEntita& e, unsigned prop, int indiceQuota)
    {
        switch (e.tipo) {
        case DxfTipo::Linea:
            Comune(r, "LINE", e, prop);
            G(r, 100, "AcDbLine");
            Punto(r, 10, P(e, 0));
            Punto(r, 11, P(e, 1));
            break;
        case DxfTipo::Polilinea:
            Comune(r, "LWPOLYLINE", e, prop);
            G(r, 100, "AcDbPolyline");
            // The number of vertices comes before them and must match the loop below. Both widths
            // are written at every vertex as soon as one of them is not 0.
            I(r, 90, static_cast<long long>(e.punti.size()));
            I(r, 70, e.chiusa ? 1 : 0);
            for (auto p : e.punti) {
                G(r, 10, p.X);
                G(r, 20, p.Y);
                if (e.larghezzaIniziale != 0 || e.larghezzaFinale != 0) {
                    G(r, 40, e.larghezzaIniziale);
                    G(r, 41, e.larghezzaFinale);
                }
            }
            break;
        case DxfTipo::Cerchio:
            Comune(r, "CIRCLE", e, prop);
            G(r, 100, "AcDbCircle");
            Punto(r, 10, P(e, 0));
            G(r, 40, e.raggio);
            break;
        case DxfTipo::Arco:
            Comune(r, "ARC", e, prop);
            G(r, 100, "AcDbCircle");
            Punto(r, 10, P(e, 0));
            G(r, 40, e.raggio);
            // An arc is a circle with an addition: centre and radius belong to the circle's part,
            // and the angles must follow the arc's own marker.
            G(r, 100, "AcDbArc");
            G(r, 50, e.angolo1);
            G(r, 51, e.angolo2);
            break;
        case DxfTipo::Punto:
            Comune(r, "POINT", e, prop);
            G(r, 100, "AcDbPoint");
            Punto(r, 10, P(e, 0));
            break;
        case DxfTipo::Testo:
            Comune(r, "TEXT", e, prop);
            G(r, 100, "AcDbText");
            Punto(r, 10, P(e, 0));
            // A text needs a height above zero, so one without it is written 1 unit high.
            G(r, 40, e.altezza > 0 ? e.altezza : 1.0);
            G(r, 1, TestoDxf(e.testo));
            if (e.rotazione != 0) G(r, 50, e.rotazione);
            if (e.fattoreLarghezza != 1.0 && e.fattoreLarghezza > 0) G(r, 41, e.fattoreLarghezza);
            G(r, 7, TestoDxf(e.stile.empty() ? "STANDARD" : e.stile));
            if (e.allineaH) I(r, 72, e.allineaH);
            // Once a text is aligned, readers place it by group 11 instead of group 10. The model
            // has a single point, so it serves for both.
            if (e.allineaH || e.allineaV) Punto(r, 11, P(e, 0));
            // The marker comes a second time because the format keeps the vertical alignment in a
            // second part of the text; group 73 has to stand after it.
            G(r, 100, "AcDbText");
            if (e.allineaV) I(r, 73, e.allineaV);
            break;
        // A numbered dimension refers to the block made for it and to its prepared style; one
        // without a number keeps the block name it was read with and the Standard style. The flags
        // in group 70 add up: an aligned dimension whose figure fits gives 1 + 32 = 33, a rotated
        // one with its figure outside 32 + 128 = 160. The 32 says that the block belongs to this
        // dimension alone.
        case DxfTipo::Quota: {
            Comune(r, "DIMENSION", e, prop);
            G(r, 100, "AcDbDimension");
            G(r, 2, indiceQuota >= 0 ? "*D" + std::to_string(indiceQuota + 1) : e.bloccoQuota);
            Punto(r, 10, P(e, 0));
            Punto(r, 11, indiceQuota >= 0 ? MezzoTestoQuota(e, quote_.at(static_cast<std::size_t>(indiceQuota))) : P(e, 1));
            // 128: the figure stands where group 11 says (moved outside), not where
            // a CAD program would lay it again.
            I(r, 70, (e.tipoQuota == 1 ? 1 : 0) | 32 | (indiceQuota >= 0 && FiguraQuotaFuori(e) ? 128 : 0));
            G(r, 1, TestoDxf(e.testo));
            G(r, 3, indiceQuota >= 0 ? TestoDxf(stiliQuota_.stili[stiliQuota_.perQuota[static_cast<std::size_t>(indiceQuota)]].nome)
                                     : std::string("Standard"));
            G(r, 42, e.misura);
            G(r, 100, "AcDbAlignedDimension");
            Punto(r, 13, P(e, 2));
            Punto(r, 14, P(e, 3));
            if (e.tipoQuota != 1) {
                G(r, 50, e.rotazione);
                G(r, 100, "AcDbRotatedDimension");
            }
            // Text height and arrow size of this dimension as style overrides.
            G(r, 1001, "ACAD");
            // The overrides go in pairs between the braces: 1070 holds the code of a style setting
            // and 1040 its value. Code 140 is the text height, 41 the arrow size and 144 the
            // length factor.
            G(r, 1000, "DSTYLE");
            G(r, 1002, "{");
            I(r, 1070, 140);
            G(r, 1040, e.altezza > 0 ? e.altezza : d_.dimTxt);
            I(r, 1070, 41);
            G(r, 1040, e.freccia > 0 ? e.freccia : d_.dimAsz);
            if (e.fattoreLunghezza != 1.0) {
                I(r, 1070, 144);
                G(r, 1040, e.fattoreLunghezza);
            }
            G(r, 1002, "}");
            break;
        }
        case DxfTipo::Inserto:
            Comune(r, "INSERT", e, prop);
            G(r, 100, "AcDbBlockReference");
            G(r, 2, TestoDxf(e.blocco));
            Punto(r, 10, P(e, 0));
            if (e.scalaX != 1.0) G(r, 41, e.scalaX);
            if (e.scalaY != 1.0) G(r, 42, e.scalaY);
            if (e.rotazione != 0) G(r, 50, e.rotazione);
            // Extended data closes an entity, so nothing of the insert may be written after it.
            DatiEstesi(r, e);
            break;
        case DxfTipo::Tratteggio: Tratteggio(r, e, prop); break;
        case DxfTipo::Altro:
            if (e.nomeTipo == "SOLID") {
                Comune(r, "SOLID", e, prop);
                G(r, 100, "AcDbTrace");
                // A solid has four corners in groups 10 to 13. When the list is shorter, its last
                // point is repeated, so three points make a triangle; with none, the index falls
                // outside the list and P gives the origin.
                for (int k = 0; k < 4; ++k) Punto(r, 10 + k, P(e, static_cast<std::size_t>(std::min<int>(k, static_cast<int>(e.punti.size()) - 1))));
            }
            else if (!e.nomeTipo.empty() && !e.gruppi.empty()) {
                // Other kinds go back as read, with handle and owner of this file.
                G(r, 0, e.nomeTipo);
                G(r, 5, H(Nuovo()));
                G(r, 330, H(prop));
                bool inGruppo102 = false;
                for (const auto& [codice, valore] : e.gruppi) {
                    // A 102 group whose value starts with '{' opens a list of handles and the
                    // closing one ends it; everything between is dropped. Groups 5, 330 and 360
                    // are handles too. All of them belong to the file the entity was read from and
                    // would point to other objects here.
                    if (codice == 102) {
                        inGruppo102 = !valore.empty() && valore[0] == '{';
                        continue;
                    }
                    if (inGruppo102 || codice == 5 || codice == 330 || codice == 360) continue;
                    G(r, codice, valore);
                }
            }
            break;
        }
    }

    void Tratteggio(std::string& r, const DxfEntita& e, unsigned prop)
    {
        // A hatch without a pattern name counts as solid, the same rule EsplodiTratteggio applies
        // for R12.
        const bool solido = e.motivo == "SOLID" || e.motivo.empty();
        Comune(r, "HATCH", e, prop);
        G(r, 100, "AcDbHatch");
        Punto(r, 10, {0, 0});
        G(r, 210, 0.0); G(r, 220, 0.0); G(r, 230, 1.0);
        G(r, 2, solido ? "SOLID" : TestoDxf(e.motivo));
        I(r, 70, solido ? 1 : 0);
        I(r, 71, 0);
        // The outline, then each island inside it: the odd-parity rule
        // (style 0) leaves the islands unfilled.
        I(r, 91, 1 + static_cast<long long>(e.isole.size()));
        // Each ring is a closed polyline without bulges: 73 says closed, 72 says no arcs, and 97
        // that no source objects are attached. The type is a sum of flags, 2 for a polyline and 1
        // for the external path, so the outline has 3 and an island 2.
        auto percorso = [&](const std::vector<TPointD>& anello, int tipo) {
            I(r, 92, tipo);
            I(r, 72, 0);
            I(r, 73, 1);
            I(r, 93, static_cast<long long>(anello.size()));
            for (auto p : anello) {
                G(r, 10, p.X);
                G(r, 20, p.Y);
            }
            I(r, 97, 0);
        };
        percorso(e.punti, 3);    // external polyline path
        for (const auto& anello : e.isole)
            percorso(anello, 2); // polyline path
        I(r, 75, 0);
        I(r, 76, 1);
        if (!solido) {
            // The scale is multiplied into every length of the lines below; group 41 states it as
            // well, next to figures that already contain it.
            const double s = e.scalaMotivo > 0 ? e.scalaMotivo : 1.0;
            G(r, 52, 0.0);
            G(r, 41, s);
            I(r, 77, 0);
            const auto& righe = RigheMotivo(e.motivo);
            I(r, 78, static_cast<long long>(righe.size()));
            for (const auto& riga : righe) {
                // The step from line to line turned into the drawing's axes.
                const double a = riga.angolo * std::numbers::pi / 180.0, c = std::cos(a), n = std::sin(a);
                G(r, 53, riga.angolo);
                G(r, 43, riga.x0 * s);
                G(r, 44, riga.y0 * s);
                // The table gives the step along and across the line, while the file wants it
                // along X and Y. For a 45 degree line with 0 along and 3.175 across, the result is
                // about (-2.245, 2.245) at scale 1.
                G(r, 45, (riga.lungo * c - riga.traverso * n) * s);
                G(r, 46, (riga.lungo * n + riga.traverso * c) * s);
                I(r, 79, static_cast<long long>(riga.trattini.size()));
                for (double t : riga.trattini)
                    G(r, 49, t * s);
            }
        }
        I(r, 98, 0);
    }

    void Oggetti(std::string& r)
    {
        G(r, 0, "SECTION");
        G(r, 2, "OBJECTS");
        // The root dictionary comes first in the section, as readers look for it there. It leads
        // to the group and layout dictionaries, and the latter to the two layouts, whose handles
        // were reserved before the block records named them.
        G(r, 0, "DICTIONARY"); G(r, 5, H(hDizRadice)); G(r, 330, "0"); G(r, 100, "AcDbDictionary"); I(r, 281, 1);
        G(r, 3, "ACAD_GROUP"); G(r, 350, H(hDizGruppi));
        G(r, 3, "ACAD_LAYOUT"); G(r, 350, H(hDizLayout));
        G(r, 0, "DICTIONARY"); G(r, 5, H(hDizGruppi)); G(r, 330, H(hDizRadice)); G(r, 100, "AcDbDictionary"); I(r, 281, 1);
        G(r, 0, "DICTIONARY"); G(r, 5, H(hDizLayout)); G(r, 330, H(hDizRadice)); G(r, 100, "AcDbDictionary"); I(r, 281, 1);
        G(r, 3, "Layout1"); G(r, 350, H(hLayoutCarta_));
        G(r, 3, "Model"); G(r, 350, H(hLayoutModel_));
        Layout(r, hLayoutModel_, "Model", 0, hModelRec);
        Layout(r, hLayoutCarta_, "Layout1", 1, hPaperRec);
        G(r, 0, "ENDSEC");
    }

    void Layout(std::string& r, unsigned h, const char* nome, int ordine, unsigned record)
    {
        G(r, 0, "LAYOUT"); G(r, 5, H(h)); G(r, 330, H(hDizLayout));
        G(r, 100, "AcDbPlotSettings");
        G(r, 1, ""); G(r, 2, "none_device"); G(r, 4, ""); G(r, 6, "");
        for (int c = 40; c <= 49; ++c) G(r, c, 0.0);
        G(r, 140, 0.0); G(r, 141, 0.0); G(r, 142, 1.0); G(r, 143, 1.0);
        I(r, 70, ordine == 0 ? 1712 : 688); I(r, 72, 0); I(r, 73, 0); I(r, 74, 5); G(r, 7, "");
        I(r, 75, 16); G(r, 147, 1.0); G(r, 148, 0.0); G(r, 149, 0.0);
        G(r, 100, "AcDbLayout");
        G(r, 1, nome); I(r, 70, 1); I(r, 71, ordine);
        G(r, 10, 0.0); G(r, 20, 0.0); G(r, 11, 420.0); G(r, 21, 297.0);
        G(r, 12, 0.0); G(r, 22, 0.0); G(r, 32, 0.0);
        G(r, 14, 0.0); G(r, 24, 0.0); G(r, 34, 0.0);
        G(r, 15, 0.0); G(r, 25, 0.0); G(r, 35, 0.0);
        G(r, 146, 0.0);
        G(r, 13, 0.0); G(r, 23, 0.0); G(r, 33, 0.0);
        G(r, 16, 1.0); G(r, 26, 0.0); G(r, 36, 0.0);
        G(r, 17, 0.0); G(r, 27, 1.0); G(r, 37, 0.0);
        I(r, 76, 0);
        // Ties the layout back to its block record. That record names this layout in its group
        // 340, so a change on one side needs the same change on the other.
        G(r, 330, H(record));
    }
};


// R12: no handles, no subclass markers, no HATCH.
class ScrittoreR12 {
public:
    // Keeps references only, so the drawing and the progress function must live until Scrivi has
    // returned.
    ScrittoreR12(const DxfDisegno& d, const std::function<void(int, int)>& av) : d_(d), av_(av) {}

    // With no handles to count, the text is written straight in file order. Only the dimension
    // styles are needed early, since the header states their most frequent sizes.
    std::string Scrivi()
    {
        std::string r;
        stiliQuota_ = PreparaStiliQuota(d_);
        G(r, 0, "SECTION");
        G(r, 2, "HEADER");
        G(r, 9, "$ACADVER"); G(r, 1, "AC1009");
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (d_.estensioneDaLimiti) {
            x0 = d_.limiteMin.X, y0 = d_.limiteMin.Y, x1 = d_.limiteMax.X, y1 = d_.limiteMax.Y;
        } else if (!d_.Estensione(x0, y0, x1, y1)) {
            x0 = y0 = x1 = y1 = 0;
        }
        G(r, 9, "$EXTMIN"); G(r, 10, x0); G(r, 20, y0); G(r, 30, 0.0);
        G(r, 9, "$EXTMAX"); G(r, 10, x1); G(r, 20, y1); G(r, 30, 0.0);
        G(r, 9, "$LIMMIN"); G(r, 10, d_.limiteMin.X); G(r, 20, d_.limiteMin.Y);
        G(r, 9, "$LIMMAX"); G(r, 10, d_.limiteMax.X); G(r, 20, d_.limiteMax.Y);
        if (d_.estensioneDaLimiti) {
            G(r, 9, "$PLIMMIN"); G(r, 10, d_.limiteMin.X); G(r, 20, d_.limiteMin.Y);
            G(r, 9, "$PLIMMAX"); G(r, 10, d_.limiteMax.X); G(r, 20, d_.limiteMax.Y);
        }
        G(r, 9, "$DIMASZ"); G(r, 40, stiliQuota_.freccia);
        G(r, 9, "$DIMTXT"); G(r, 40, stiliQuota_.altezzaTesto);
        G(r, 9, "$DIMSCALE"); G(r, 40, 1.0);
        if (stiliQuota_.fattoreLunghezza != 1.0) {
            G(r, 9, "$DIMLFAC"); G(r, 40, stiliQuota_.fattoreLunghezza);
        }
        G(r, 9, "$DIMTAD"); I(r, 70, 1);
        G(r, 9, "$DIMSE1"); I(r, 70, d_.dimSe1 ? 1 : 0);
        G(r, 9, "$DIMSE2"); I(r, 70, d_.dimSe2 ? 1 : 0);
        G(r, 0, "ENDSEC");

        G(r, 0, "SECTION");
        G(r, 2, "TABLES");
        G(r, 0, "TABLE"); G(r, 2, "LTYPE"); I(r, 70, static_cast<long long>(d_.tipiLinea.size()));
        for (const auto& t : d_.tipiLinea) {
            G(r, 0, "LTYPE"); G(r, 2, TestoDxf(t.nome)); I(r, 70, 0); G(r, 3, TestoDxf(t.descrizione));
            I(r, 72, 65); I(r, 73, static_cast<long long>(t.elementi.size()));
            double tot = 0;
            for (double x : t.elementi) tot += std::abs(x);
            G(r, 40, tot);
            for (double x : t.elementi) G(r, 49, x);
        }
        G(r, 0, "ENDTAB");
        G(r, 0, "TABLE"); G(r, 2, "LAYER"); I(r, 70, static_cast<long long>(d_.layer.size()));
        for (const auto& l : d_.layer) {
            G(r, 0, "LAYER"); G(r, 2, TestoDxf(l.nome)); I(r, 70, 0);
            I(r, 62, l.colore < 1 || l.colore > 255 ? 7 : l.colore);
            G(r, 6, TestoDxf(l.tipoLinea.empty() ? "CONTINUOUS" : l.tipoLinea));
        }
        G(r, 0, "ENDTAB");
        G(r, 0, "TABLE"); G(r, 2, "STYLE"); I(r, 70, static_cast<long long>(d_.stiliTesto.size()));
        for (const auto& st : d_.stiliTesto) {
            G(r, 0, "STYLE"); G(r, 2, TestoDxf(st)); I(r, 70, 0); G(r, 40, 0.0); G(r, 41, 1.0); G(r, 50, 0.0);
            I(r, 71, 0); G(r, 42, 2.5); G(r, 3, "txt"); G(r, 4, "");
        }
        G(r, 0, "ENDTAB");
        G(r, 0, "TABLE"); G(r, 2, "DIMSTYLE"); I(r, 70, static_cast<long long>(1 + stiliQuota_.stili.size()));
        auto stile = [&](const std::string& nome, double asz, double txt, double lfac) {
            G(r, 0, "DIMSTYLE"); G(r, 2, TestoDxf(nome)); I(r, 70, 0);
            G(r, 40, 1.0); G(r, 41, asz); G(r, 140, txt);
            if (lfac != 1.0) G(r, 144, lfac);
            I(r, 75, d_.dimSe1 ? 1 : 0); I(r, 76, d_.dimSe2 ? 1 : 0); I(r, 77, 1);
        };
        stile("STANDARD", stiliQuota_.freccia, stiliQuota_.altezzaTesto, stiliQuota_.fattoreLunghezza);
        for (const auto& s : stiliQuota_.stili) stile(s.nome, s.freccia, s.altezzaTesto, s.fattoreLunghezza);
        G(r, 0, "ENDTAB");
        const auto app = d_.AppDatiEstesi();
        G(r, 0, "TABLE"); G(r, 2, "APPID"); I(r, 70, static_cast<long long>(1 + app.size()));
        G(r, 0, "APPID"); G(r, 2, "ACAD"); I(r, 70, 0);
        for (const auto& a : app) {
            G(r, 0, "APPID"); G(r, 2, TestoDxf(a)); I(r, 70, 0);
        }
        G(r, 0, "ENDTAB");
        G(r, 0, "ENDSEC");

        auto& quote = quote_;
        GeometrieQuote(d_.entita, d_.dimSe1, d_.dimSe2, quote);
        // Taken before the blocks add theirs: at this moment the list holds the model space's
        // dimensions alone, so its size is the number of the first dimension inside a block.
        const int quoteModello = static_cast<int>(quote.size());
        for (const auto& b : d_.blocchi)
            if (!b.nome.empty() && b.nome[0] != '*') GeometrieQuote(b.entita, d_.dimSe1, d_.dimSe2, quote);
        G(r, 0, "SECTION");
        G(r, 2, "BLOCKS");
        DxfEntita freccia;
        freccia.tipo = DxfTipo::Altro;
        freccia.nomeTipo = "SOLID";
        freccia.colore = kColoreDaBlocco;
        freccia.punti = {{0, 0}, {-1, -1.0 / 6}, {-1, 1.0 / 6}, {-1, 1.0 / 6}};
        Blocco(r, kFreccia, {0, 0}, "0", false, {freccia});
        // Handed on by pointer, so each block goes on counting where the one before it stopped.
        // The name test below is the same as in the loop that made the geometry; if they differed,
        // dimensions would refer to another one's block.
        int qb = quoteModello;
        for (const auto& b : d_.blocchi)
            if (!b.nome.empty() && b.nome[0] != '*') Blocco(r, b.nome, b.base, b.layer, false, b.entita, &qb);
        for (std::size_t i = 0; i < quote.size(); ++i)
            Blocco(r, "*D" + std::to_string(i + 1), {0, 0}, "0", true, quote[i]);
        G(r, 0, "ENDSEC");

        G(r, 0, "SECTION");
        G(r, 2, "ENTITIES");
        int q = 0;
        const int n = static_cast<int>(d_.entita.size());
        for (int i = 0; i < n; ++i) {
            const auto& e = d_.entita[i];
            Entita(r, e, e.tipo == DxfTipo::Quota ? q++ : -1);
            if (av_ && (i % 500 == 0 || i + 1 == n)) av_(n, i + 1);
        }
        G(r, 0, "ENDSEC");
        G(r, 0, "EOF");
        return r;
    }

private:
    // The index is the dimension's running number, and the block written from entry i is named
    // "*D" with i + 1.
    std::vector<std::vector<DxfEntita>> quote_; // geometry per dimension, in entity order
    const DxfDisegno& d_;
    const std::function<void(int, int)>& av_;
    StiliQuotaFile stiliQuota_;

    static void DatiEstesi(std::string& r, const DxfEntita& e)
    {
        if (e.appDatiEstesi.empty() || e.datiEstesi.empty())
            return;
        G(r, 1001, TestoDxf(e.appDatiEstesi));
        for (const auto& [codice, valore] : e.datiEstesi)
            G(r, codice, codice == 1000 ? TestoDxf(valore) : valore);
    }
    static void G(std::string& r, int codice, const std::string& valore)
    {
        r += std::to_string(codice);
        r += '\n';
        r += valore;
        r += '\n';
    }
    static void G(std::string& r, int codice, double v) { G(r, codice, Num(v)); }
    static void I(std::string& r, int codice, long long v) { G(r, codice, std::to_string(v)); }
    static void Punto(std::string& r, int c, TPointD p)
    {
        G(r, c, p.X);
        G(r, c + 10, p.Y);
        G(r, c + 20, 0.0);
    }
    static TPointD P(const DxfEntita& e, std::size_t i) { return i < e.punti.size() ? e.punti[i] : TPointD{0, 0}; }

    // Without a counter the dimensions inside get no number. This is the case for the arrow and
    // the dimension blocks, which hold none.
    void Blocco(std::string& r, const std::string& nome, TPointD base, const std::string& layer, bool anonimo,
                const std::vector<DxfEntita>& entita, int* quota = nullptr)
    {
        G(r, 0, "BLOCK");
        G(r, 8, TestoDxf(layer));
        G(r, 2, TestoDxf(nome));
        I(r, 70, anonimo ? 1 : 0);
        Punto(r, 10, base);
        G(r, 3, TestoDxf(nome));
        G(r, 1, "");
        for (const auto& e : entita) Entita(r, e, quota && e.tipo == DxfTipo::Quota ? (*quota)++ : -1);
        G(r, 0, "ENDBLK");
        G(r, 8, TestoDxf(layer));
    }

    // The short form of an entity's head: no handle, owner or line type scale.
    void Comune(std::string& r, const char* tipo, const DxfEntita& e)
    {
        G(r, 0, tipo);
        G(r, 8, TestoDxf(e.layer.empty() ? "0" : e.layer));
        if (!e.tipoLinea.empty()) G(r, 6, TestoDxf(e.tipoLinea));
        if (e.colore != kColoreDaLayer) I(r, 62, std::clamp(e.colore, 0, 256));
    }

    void Entita(std::string& r, const DxfEntita& e, int indiceQuota)
    {
        switch (e.tipo) {
        case DxfTipo::Linea:
            Comune(r, "LINE", e);
            Punto(r, 10, P(e, 0));
            Punto(r, 11, P(e, 1));
            break;
        case DxfTipo::Polilinea:
            // R12 spreads a polyline over several entities. Group 66 announces that vertices
            // follow, each VERTEX holds one point, and SEQEND closes the list; without it a reader
            // would take the next entity as part of the polyline. The point in the head is only a
            // filler.
            Comune(r, "POLYLINE", e);
            I(r, 66, 1);
            Punto(r, 10, {0, 0});
            I(r, 70, e.chiusa ? 1 : 0);
            if (e.larghezzaIniziale != 0 || e.larghezzaFinale != 0) {
                G(r, 40, e.larghezzaIniziale);
                G(r, 41, e.larghezzaFinale);
            }
            for (auto p : e.punti) {
                G(r, 0, "VERTEX");
                G(r, 8, TestoDxf(e.layer.empty() ? "0" : e.layer));
                Punto(r, 10, p);
                if (e.larghezzaIniziale != 0 || e.larghezzaFinale != 0) {
                    G(r, 40, e.larghezzaIniziale);
                    G(r, 41, e.larghezzaFinale);
                }
            }
            G(r, 0, "SEQEND");
            G(r, 8, TestoDxf(e.layer.empty() ? "0" : e.layer));
            break;
        case DxfTipo::Cerchio:
            Comune(r, "CIRCLE", e);
            Punto(r, 10, P(e, 0));
            G(r, 40, e.raggio);
            break;
        case DxfTipo::Arco:
            Comune(r, "ARC", e);
            Punto(r, 10, P(e, 0));
            G(r, 40, e.raggio);
            G(r, 50, e.angolo1);
            G(r, 51, e.angolo2);
            break;
        case DxfTipo::Punto:
            Comune(r, "POINT", e);
            Punto(r, 10, P(e, 0));
            break;
        case DxfTipo::Testo:
            Comune(r, "TEXT", e);
            Punto(r, 10, P(e, 0));
            G(r, 40, e.altezza > 0 ? e.altezza : 1.0);
            G(r, 1, TestoDxf(e.testo));
            if (e.rotazione != 0) G(r, 50, e.rotazione);
            if (e.fattoreLarghezza != 1.0 && e.fattoreLarghezza > 0) G(r, 41, e.fattoreLarghezza);
            G(r, 7, TestoDxf(e.stile.empty() ? "STANDARD" : e.stile));
            if (e.allineaH) I(r, 72, e.allineaH);
            if (e.allineaH || e.allineaV) Punto(r, 11, P(e, 0));
            if (e.allineaV) I(r, 73, e.allineaV);
            break;
        // As in the 2000 format, but without the measured value and the flag 32. A dimension
        // without a number names no style at all.
        case DxfTipo::Quota:
            Comune(r, "DIMENSION", e);
            G(r, 2, indiceQuota >= 0 ? "*D" + std::to_string(indiceQuota + 1) : e.bloccoQuota);
            Punto(r, 10, P(e, 0));
            Punto(r, 11, indiceQuota >= 0 ? MezzoTestoQuota(e, quote_.at(static_cast<std::size_t>(indiceQuota))) : P(e, 1));
            I(r, 70, (e.tipoQuota == 1 ? 1 : 0) | (indiceQuota >= 0 && FiguraQuotaFuori(e) ? 128 : 0));
            G(r, 1, TestoDxf(e.testo));
            if (indiceQuota >= 0)
                G(r, 3, TestoDxf(stiliQuota_.stili[stiliQuota_.perQuota[static_cast<std::size_t>(indiceQuota)]].nome));
            Punto(r, 13, P(e, 2));
            Punto(r, 14, P(e, 3));
            if (e.tipoQuota != 1) G(r, 50, e.rotazione);
            G(r, 1001, "ACAD");
            G(r, 1000, "DSTYLE");
            G(r, 1002, "{");
            I(r, 1070, 140);
            G(r, 1040, e.altezza > 0 ? e.altezza : d_.dimTxt);
            I(r, 1070, 41);
            G(r, 1040, e.freccia > 0 ? e.freccia : d_.dimAsz);
            if (e.fattoreLunghezza != 1.0) {
                I(r, 1070, 144);
                G(r, 1040, e.fattoreLunghezza);
            }
            G(r, 1002, "}");
            break;
        case DxfTipo::Inserto:
            Comune(r, "INSERT", e);
            G(r, 2, TestoDxf(e.blocco));
            Punto(r, 10, P(e, 0));
            if (e.scalaX != 1.0) G(r, 41, e.scalaX);
            if (e.scalaY != 1.0) G(r, 42, e.scalaY);
            if (e.rotazione != 0) G(r, 50, e.rotazione);
            DatiEstesi(r, e);
            break;
        case DxfTipo::Tratteggio:
            // The parts are only lines, points and solids, so this call back into Entita goes one
            // level deep and meets no dimension that would need a number.
            for (const auto& parte : EsplodiTratteggio(e)) Entita(r, parte, -1);
            break;
        case DxfTipo::Altro:
            if (e.nomeTipo == "SOLID") {
                Comune(r, "SOLID", e);
                for (int k = 0; k < 4; ++k)
                    Punto(r, 10 + k, P(e, static_cast<std::size_t>(std::min<int>(k, static_cast<int>(e.punti.size()) - 1))));
            }
            // Other kinds read from newer files have no R12 form.
            break;
        }
    }
};

// Triangles of a simple polygon by ear clipping.
std::vector<std::array<TPointD, 3>> Triangoli(std::vector<TPointD> p)
{
    // The sum is twice the signed area, positive when the corners run counter-clockwise. The
    // square (0,0), (2,0), (2,2), (0,2) gives 8.
    std::vector<std::array<TPointD, 3>> t;
    double area = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        area += a.X * b.Y - b.X * a.Y;
    }
    // From here on the corners run counter-clockwise, and a positive cross product means a corner
    // that points outward. The tests below depend on it.
    if (area < 0) std::reverse(p.begin(), p.end());
    auto croce = [](TPointD a, TPointD b, TPointD c) { return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X); };
    // Each pass removes one corner or returns, so the loop ends after at most n - 3 passes; the
    // counter is a further bound.
    std::size_t guardia = p.size() * p.size() + 10;
    while (p.size() > 3 && guardia-- > 0) {
        bool tagliato = false;
        for (std::size_t i = 0; i < p.size() && !tagliato; ++i) {
            TPointD a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // A corner that bends inward, or lies straight between its neighbours, cannot be cut
            // off as a triangle.
            if (croce(a, b, c) <= 0) continue;
            bool vuoto = true;
            for (std::size_t k = 0; k < p.size() && vuoto; ++k) {
                const auto& q = p[k];
                // Compared by position, not by index, so a corner that occurs twice in the outline
                // does not count as standing inside its own triangle.
                if (q == a || q == b || q == c) continue;
                // A point on the edge of the triangle counts as inside, so no cut runs through
                // another corner of the outline.
                if (croce(a, b, q) >= 0 && croce(b, c, q) >= 0 && croce(c, a, q) >= 0) vuoto = false;
            }
            if (!vuoto) continue;
            t.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            tagliato = true;
        }
        if (!tagliato) {
            // Not a simple polygon: the rest as a fan, so nothing is lost.
            for (std::size_t i = 1; i + 1 < p.size(); ++i) t.push_back({p[0], p[i], p[i + 1]});
            return t;
        }
    }
    // The last three corners are a triangle themselves. The square above gives two in all: first
    // the one that cuts off (0,0), then the rest.
    if (p.size() == 3) t.push_back({p[0], p[1], p[2]});
    return t;
}

} // namespace

const std::vector<TRigaMotivo>& RigheMotivo(const std::string& nome)
{
    // A row holds the line's angle, its starting point, the step to the next line along and across
    // it, and the dashes, where a negative length is a gap; no dashes means a continuous line. The
    // tables are built once and returned by reference. Every row needs a step across other than 0,
    // because EsplodiTratteggio divides by it.
    static const std::vector<TRigaMotivo> ansi31{{45, 0, 0, 0, 3.175, {}}};
    static const std::vector<TRigaMotivo> ansi37{{45, 0, 0, 0, 3.175, {}}, {135, 0, 0, 0, 3.175, {}}};
    // Steel: pairs of 45 degree lines 3.175 apart every 9.525, the second
    // of each pair dashed.
    static const std::vector<TRigaMotivo> ansi32{{45, 0, 0, 0, 9.525, {}},
                                                 {45, 4.4901280605345, 0, 0, 9.525, {7.9375, -1.5875}}};
    // Bed joints every course; the head joints of one course halfway
    // along the bricks of the next.
    static const std::vector<TRigaMotivo> mattoni{{0, 0, 0, 0, 50, {}}, {90, 0, 0, 50, 50, {50, -50}}};
    // Cast concrete: continuous diagonals with a dashed one between each two.
    static const std::vector<TRigaMotivo> calcestruzzo{
        {45, 0, 0, 0, 17.677669529663689, {}}, {45, 12.5, 0, 0, 17.677669529663689, {3.5355339059327378, -3.5355339059327378}}};
    // Timber: squares of 50 filled by six strips, across in one square and
    // along in the next, as boards laid in a parquet.
    static const std::vector<TRigaMotivo> legno = [] {
        // The first two rows draw the grid of squares. The strips divide 50 by six, at 8.33, 16.67
        // and so on to 41.67. Dashes of 50 with gaps of 50, moved by 50 from line to line, fill
        // every other square: the one at the origin has its strips across, the one above it has
        // them upright.
        std::vector<TRigaMotivo> v{{90, 0, 0, 0, 50, {}}, {0, 0, 0, 0, 50, {}}};
        for (int k = 1; k <= 5; ++k) {
            const double q = 50.0 * k / 6.0;
            v.push_back({90, q, 50, 50, 50, {50, -50}});
            v.push_back({0, 0, q, 50, 50, {50, -50}});
        }
        return v;
    }();
    if (nome == "ANSI37") return ansi37;
    if (nome == "ANSI32") return ansi32;
    if (nome == "BRICK") return mattoni;
    if (nome == "SACNCR") return calcestruzzo;
    if (nome == "AR-PARQ1") return legno;
    // A name not in the list is drawn as plain 45 degree lines. Both callers here sort out solid
    // hatches before they ask.
    return ansi31;
}

namespace {

// The hatch's rings: its outline and its islands.
std::vector<std::vector<TPointD>> AnelliTratteggio(const DxfEntita& h)
{
    // The outline is always the first ring, so a list longer than one means that there are
    // islands. An island of fewer than three points encloses nothing and is left out.
    std::vector<std::vector<TPointD>> anelli{h.punti};
    for (const auto& a : h.isole)
        if (a.size() >= 3) anelli.push_back(a);
    return anelli;
}

// Where the horizontal line at height y crosses the rings, sorted: the
// stretches between the 1st and 2nd, 3rd and 4th ... are inside (odd parity).
std::vector<double> IncrociAnelli(const std::vector<std::vector<TPointD>>& anelli, double y)
{
    std::vector<double> xs;
    for (const auto& q : anelli)
        for (std::size_t i = 0; i < q.size(); ++i) {
            TPointD p1 = q[i], p2 = q[(i + 1) % q.size()];
            // A point exactly at height y counts as below it. A ring passing through a corner is
            // thus met once and a tip touching the line twice or not at all, which keeps the
            // number of crossings even. Horizontal edges never pass the test, so the division has
            // no zero below it. The edge from (0,0) to (4,2) meets y = 1 at x = 2.
            if ((p1.Y <= y) != (p2.Y <= y)) xs.push_back(p1.X + (y - p1.Y) * (p2.X - p1.X) / (p2.Y - p1.Y));
        }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// A solid hatch with islands as four-sided pieces: the bands between
// successive vertex heights, each cut where the rings cross it.
std::vector<std::array<TPointD, 4>> PezziConIsole(const std::vector<std::vector<TPointD>>& anelli)
{
    std::vector<double> quote;
    for (const auto& q : anelli)
        for (auto p : q) quote.push_back(p.Y);
    std::sort(quote.begin(), quote.end());
    // Equal heights would make bands of no height, so each is kept once.
    quote.erase(std::unique(quote.begin(), quote.end()), quote.end());
    std::vector<std::array<TPointD, 4>> pezzi;
    for (std::size_t k = 0; k + 1 < quote.size(); ++k) {
        const double y0 = quote[k], y1 = quote[k + 1];
        // Inside the band no edge ends: the edges crossing its middle are
        // in the same order at its bottom and its top.
        struct Lato {
            double xm, x0, x1;
        };
        std::vector<Lato> lati;
        // No corner has this height, as it lies strictly between two neighbouring ones. Edges that
        // meet in a corner at the bottom or top of the band are still apart here, so sorting by
        // the middle is clear where the ends would tie.
        const double ym = (y0 + y1) / 2;
        for (const auto& q : anelli)
            for (std::size_t i = 0; i < q.size(); ++i) {
                TPointD p1 = q[i], p2 = q[(i + 1) % q.size()];
                if ((p1.Y <= ym) == (p2.Y <= ym)) continue;
                auto x = [&](double y) { return p1.X + (y - p1.Y) * (p2.X - p1.X) / (p2.Y - p1.Y); };
                lati.push_back({x(ym), x(y0), x(y1)});
            }
        std::sort(lati.begin(), lati.end(), [](const Lato& a, const Lato& b) { return a.xm < b.xm; });
        // Pairs of edges enclose filled stretches: with an outline from 0 to 10 and an island from
        // 3 to 6, the band gives one piece from 0 to 3 and one from 6 to 10.
        for (std::size_t i = 0; i + 1 < lati.size(); i += 2)
            pezzi.push_back({TPointD{lati[i].x0, y0}, TPointD{lati[i + 1].x0, y0}, TPointD{lati[i + 1].x1, y1},
                             TPointD{lati[i].x1, y1}});
    }
    return pezzi;
}

} // namespace

std::vector<DxfEntita> EsplodiTratteggio(const DxfEntita& h)
{
    std::vector<DxfEntita> v;
    // Fewer than three points enclose no area, so nothing comes back and the hatch leaves no trace
    // in the file.
    if (h.punti.size() < 3) return v;
    auto base = [&](DxfTipo tipo) {
        DxfEntita e;
        e.tipo = tipo;
        e.layer = h.layer;
        e.colore = h.colore;
        return e;
    };
    const auto anelli = AnelliTratteggio(h);
    if (h.motivo == "SOLID" || h.motivo.empty()) {
        // Ear clipping works on one ring only, so a solid with islands takes the way through bands
        // and one without them is cut into triangles.
        if (anelli.size() > 1) {
            for (const auto& q : PezziConIsole(anelli)) {
                DxfEntita s = base(DxfTipo::Altro);
                s.nomeTipo = "SOLID";
                // SOLID corners run 1, 2, 4, 3.
                s.punti = {q[0], q[1], q[3], q[2]};
                v.push_back(std::move(s));
            }
            return v;
        }
        for (const auto& t : Triangoli(h.punti)) {
            DxfEntita s = base(DxfTipo::Altro);
            s.nomeTipo = "SOLID";
            // The third corner is repeated because a solid is written with four.
            s.punti = {t[0], t[1], t[2], t[2]};
            v.push_back(std::move(s));
        }
        return v;
    }
    const double scala = h.scalaMotivo > 0 ? h.scalaMotivo : 1.0;
    for (const auto& riga : RigheMotivo(h.motivo)) {
        // Lines at the family's angle: in coordinates turned by -angle they
        // are horizontal, line k at height y0' + k·step across and its
        // dashes starting k·step along further on.
        const double a = riga.angolo * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
        // Turns by -angle about the origin, and punto below turns back by +angle. All the work in
        // between is on horizontal lines.
        auto gira = [&](TPointD p) { return TPointD{p.X * c + p.Y * s, -p.X * s + p.Y * c}; };
        std::vector<std::vector<TPointD>> q;
        // The range covers all rings in the turned coordinates and decides which lines of the
        // family are needed. The start values give way to the first point.
        double ymin = 1e300, ymax = -1e300;
        for (const auto& anello : anelli) {
            q.emplace_back();
            for (auto p : anello) {
                q.back().push_back(gira(p));
                ymin = std::min(ymin, q.back().back().Y);
                ymax = std::max(ymax, q.back().back().Y);
            }
        }
        double passo = std::abs(riga.traverso) * scala;
        // A fine pattern on a large outline would write millions of lines: at most 5000.
        passo = std::max(passo, (ymax - ymin) / 5000.0);
        // Stops a row whose step is 0, or not a number, from looping for ever below: the height
        // would never grow past ymax.
        if (!(passo > 0)) continue;
        const TPointD o = gira({riga.x0 * scala, riga.y0 * scala});
        // If the step across was widened, the step along grows in the same ratio, so the slant of
        // the dash starts from line to line is kept. The step across is used without its sign, so
        // a negative one turns the direction along the line instead.
        const double lungo = riga.lungo * scala * (passo / (std::abs(riga.traverso) * scala)) * (riga.traverso < 0 ? -1 : 1);
        double periodo = 0;
        for (double t : riga.trattini) periodo += std::abs(t) * scala;
        auto punto = [&](double x, double y) { return TPointD{x * c - y * s, x * s + y * c}; };
        // The first line at or above the lowest point: with the family's start at 0, a lowest
        // point at 10 and a step of 3.175, k is 4 and y is 12.7. It is negative when the start
        // lies above the hatch, and the dash offset below goes by the same k.
        const long long k0 = static_cast<long long>(std::ceil((ymin - o.Y) / passo));
        for (long long k = k0;; ++k) {
            const double y = o.Y + static_cast<double>(k) * passo;
            if (y > ymax) break;
            const auto xs = IncrociAnelli(q, y);
            // Where the dash pattern of this line starts.
            const double inizio = o.X + static_cast<double>(k) * lungo;
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
                // A row without dashes gives one line for the stretch. A row made of dots alone
                // has no length either; its period of 0 would never move x on, so it is drawn as a
                // full line too.
                if (riga.trattini.empty() || !(periodo > 0)) {
                    DxfEntita l = base(DxfTipo::Linea);
                    l.punti = {punto(xs[i], y), punto(xs[i + 1], y)};
                    v.push_back(std::move(l));
                    continue;
                }
                // The dashes over [xs[i], xs[i+1]], from the period before it.
                double x = inizio + std::floor((xs[i] - inizio) / periodo) * periodo;
                // With dashes of 50 and gaps of 50 starting at 0, a stretch from 120 to 260 begins
                // at x = 100: the first dash is cut to 120..150, the second is 200..250, and at
                // 300 the loop ends. The counter limits a stretch to 100000 repeats.
                for (std::size_t guardia = 0; x < xs[i + 1] && guardia < 100000; ++guardia)
                    for (double t : riga.trattini) {
                        const double l = std::abs(t) * scala;
                        if (t > 0) {
                            // Cuts the dash to the stretch inside the hatch; one that falls wholly
                            // outside ends up with a1 not above a0 and is dropped.
                            const double a0 = std::max(x, xs[i]), a1 = std::min(x + l, xs[i + 1]);
                            if (a1 > a0) {
                                DxfEntita e = base(DxfTipo::Linea);
                                e.punti = {punto(a0, y), punto(a1, y)};
                                v.push_back(std::move(e));
                            }
                        } else if (t == 0 && x >= xs[i] && x <= xs[i + 1]) {
                            DxfEntita e = base(DxfTipo::Punto);
                            e.punti = {punto(x, y)};
                            v.push_back(std::move(e));
                        }
                        // Gaps and dashes alike move x on by their length, a dot by nothing.
                        x += l;
                    }
            }
        }
    }
    return v;
}

// Rounds to whole units, halves away from zero: 12.5 gives "13" and -12.5 gives "-13".
std::string TestoMisura(double misura)
{
    return std::to_string(static_cast<long long>(std::llround(misura)));
}

namespace {

// Where a dimension's line runs: the feet of its two measured points on the
// line through its dimension-line point, along the dimension's direction.
struct PiediQuota {
    TPointD d1, d2;
    // Stays false when the dimension has fewer than four points; the feet are then meaningless and
    // must not be used.
    bool validi = false;
};

PiediQuota Piedi(const DxfEntita& q)
{
    PiediQuota r;
    if (q.punti.size() < 4) return r;
    const TPointD p1 = q.punti[2], p2 = q.punti[3], dl = q.punti[0];
    double ux, uy;
    // An aligned dimension runs parallel to its two measured points, a rotated one at its stated
    // angle whatever the points are. Measured points that coincide have no direction, so the X
    // axis is taken, which also avoids a division by 0.
    if (q.tipoQuota == 1) {
        double l = std::hypot(p2.X - p1.X, p2.Y - p1.Y);
        ux = l > 0 ? (p2.X - p1.X) / l : 1;
        uy = l > 0 ? (p2.Y - p1.Y) / l : 0;
    } else {
        double a = q.rotazione * std::numbers::pi / 180.0;
        ux = std::cos(a);
        uy = std::sin(a);
    }
    // Drops the point at a right angle onto the dimension line. With the line at angle 0 through
    // (0, 6), the points (0, 0) and (10, 4) have their feet at (0, 6) and (10, 6), so the line is
    // 10 long whatever the points' heights.
    auto piede = [&](TPointD p) {
        double t = (p.X - dl.X) * ux + (p.Y - dl.Y) * uy;
        return TPointD{dl.X + t * ux, dl.Y + t * uy};
    };
    r.d1 = piede(p1);
    r.d2 = piede(p2);
    r.validi = true;
    return r;
}

// A height of 0 or less counts as 1, so the gap, the figure's length and the tolerance derived
// from it never vanish.
double AltezzaFiguraQuota(const DxfEntita& q) { return q.altezza > 0 ? q.altezza : 1.0; }

// The figure's length as the drawings measure every text's room (0.8 of its
// height a character), counted in characters, not in bytes ("ø" is one).
double LunghezzaFiguraQuota(const DxfEntita& q)
{
    // n counts all characters, ultimo only up to the last that is not blank, so trailing blanks
    // take no room while leading ones do. "1250 " at height 2 is 4 · 0.8 · 2 = 6.4 long.
    std::size_t n = 0, ultimo = 0;
    bool scritta = false;
    for (std::size_t i = 0; i < q.testo.size();) {
        const char32_t c = LeggiCarattereUtf8(q.testo, i);
        ++n;
        if (c != ' ' && c != '\t') {
            scritta = true;
            ultimo = n;
        }
    }
    // A blank figure (a dimension whose figure the drawing writes itself)
    // has no room to find.
    return scritta ? AltezzaFiguraQuota(q) * 0.8 * static_cast<double>(ultimo) : 0.0;
}

} // namespace

// Decides alone whether a figure stands outside. The geometry, the extents and the flag in the
// written dimension all ask it, so that they agree.
bool FiguraQuotaFuori(const DxfEntita& q)
{
    const PiediQuota p = Piedi(q);
    if (!p.validi) return false;
    const double l = std::hypot(p.d2.X - p.d1.X, p.d2.Y - p.d1.Y);
    // A figure 6.4 long goes outside a line of 5 but stays on one of 6.4; the small tolerance
    // keeps rounding from pushing out a figure that just fits. A blank figure has length 0 and
    // always stays.
    return LunghezzaFiguraQuota(q) > l + 1e-9 * AltezzaFiguraQuota(q);
}

namespace {

struct RiquadroQuota {
    double x0, y0, x1, y1;
};

// The box round a text's room (as the drawings measure it), axis-aligned.
RiquadroQuota RiquadroDiTesto(const DxfEntita& t)
{
    // For a turned text the upright box is larger than the text itself, so a slanted figure claims
    // more room than it covers and may be moved where it would just have passed. A text without
    // points gives an empty box at the origin.
    std::vector<TPointD> p;
    PuntiTestoGiustificato(t, p);
    RiquadroQuota r{0, 0, 0, 0};
    if (p.empty()) return r;
    r = {p[0].X, p[0].Y, p[0].X, p[0].Y};
    for (const auto& v : p) r = {std::min(r.x0, v.X), std::min(r.y0, v.Y), std::max(r.x1, v.X), std::max(r.y1, v.Y)};
    return r;
}

bool Sovrapposti(const RiquadroQuota& a, const RiquadroQuota& b)
{
    // The comparisons are strict, so boxes that only touch along an edge do not overlap.
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// True when the segment a-b passes through the open box (Liang-Barsky).
bool SegmentoNelRiquadro(TPointD a, TPointD b, const RiquadroQuota& r)
{
    return Libreriag::SegmentoNelRiquadro(a.X, a.Y, b.X, b.Y, r.x0, r.y0, r.x1, r.y1);
}

RiquadroQuota RiquadroFigura(const std::vector<DxfEntita>& geometria)
{
    // GeometriaQuota makes one text per dimension, so the first one found is the figure.
    for (const auto& g : geometria)
        if (g.tipo == DxfTipo::Testo) return RiquadroDiTesto(g);
    return {0, 0, 0, 0};
}

} // namespace

std::vector<LatoFiguraQuota> LatiFigureQuote(const std::vector<DxfEntita>& entita)
{
    // One entry per entity, dimensions or not, so that callers can use the entity's index. Entries
    // for which the side means nothing keep the starting value.
    std::vector<LatoFiguraQuota> lati(entita.size(), LatoFiguraQuota::Dopo);
    std::vector<std::size_t> quote, fuori;
    for (std::size_t i = 0; i < entita.size(); ++i)
        if (entita[i].tipo == DxfTipo::Quota && Piedi(entita[i]).validi) {
            quote.push_back(i);
            if (FiguraQuotaFuori(entita[i])) fuori.push_back(i);
        }
    // Without a figure outside, the side is never looked at, so the neighbours need not be
    // collected.
    if (fuori.empty()) return lati;
    // What a figure laid outside must keep clear of: the texts, the lines
    // and polylines, every dimension's own lines and the figures already
    // placed (those that fit at their middle).
    std::vector<RiquadroQuota> riquadri;
    std::vector<std::pair<TPointD, TPointD>> segmenti;
    for (const auto& e : entita) {
        // Blank texts show nothing and take no room. Segments between the points of a polyline
        // count singly, and a closed one also has the edge from its last point back to the first.
        if (e.tipo == DxfTipo::Testo && e.testo.find_first_not_of(" \t") != std::string::npos && !e.punti.empty())
            riquadri.push_back(RiquadroDiTesto(e));
        else if (e.tipo == DxfTipo::Linea && e.punti.size() >= 2)
            segmenti.push_back({e.punti[0], e.punti[1]});
        else if (e.tipo == DxfTipo::Polilinea && e.punti.size() >= 2) {
            for (std::size_t k = 0; k + 1 < e.punti.size(); ++k) segmenti.push_back({e.punti[k], e.punti[k + 1]});
            if (e.chiusa) segmenti.push_back({e.punti.back(), e.punti.front()});
        }
    }
    for (std::size_t i : quote) {
        // Needed for the lines, which do not depend on the side given. Both extension lines are
        // included, even if the file later suppresses them.
        const auto g = GeometriaQuota(entita[i], false, false, LatoFiguraQuota::Mezzo);
        for (const auto& x : g)
            if (x.tipo == DxfTipo::Linea && x.punti.size() >= 2) segmenti.push_back({x.punti[0], x.punti[1]});
        // Figures that do not fit are left out for now: their place is only found in the loop
        // below.
        if (!FiguraQuotaFuori(entita[i]) && entita[i].testo.find_first_not_of(" \t") != std::string::npos)
            riquadri.push_back(RiquadroFigura(g));
    }
    // A place is free when the figure's box overlaps no box taken so far and no segment passes
    // through it.
    auto libero = [&](const RiquadroQuota& r) {
        for (const auto& b : riquadri)
            if (Sovrapposti(r, b)) return false;
        for (const auto& [a, b] : segmenti)
            if (SegmentoNelRiquadro(a, b, r)) return false;
        return true;
    };
    // Figures are placed in entity order and each one is added to the boxes before the next, so an
    // earlier dimension has first choice and the order of the entities can change the result.
    for (std::size_t i : fuori) {
        const DxfEntita& q = entita[i];
        const PiediQuota p = Piedi(q);
        const double l = std::hypot(p.d2.X - p.d1.X, p.d2.Y - p.d1.Y);
        bool dopo = false, prima = false;
        // A line of no length has no direction in which a neighbour could follow, so both sides
        // stay open.
        if (l > 0) {
            const double ex = (p.d2.X - p.d1.X) / l, ey = (p.d2.Y - p.d1.Y) / l;
            const double tol = 1e-3 * AltezzaFiguraQuota(q);
            // Along this dimension's line, from d1: a dimension lying on the
            // same line whose span starts at one end of this one and runs on
            // away from it takes that end.
            for (std::size_t j : quote) {
                if (j == i) continue;
                const PiediQuota r = Piedi(entita[j]);
                // The cross product with the unit direction is the distance from this dimension's
                // line. A neighbour counts as part of the chain only if both its feet lie on that
                // line, within a thousandth of the figure's height.
                auto fuoriLinea = [&](TPointD a) { return std::abs((a.X - p.d1.X) * ey - (a.Y - p.d1.Y) * ex) > tol; };
                if (fuoriLinea(r.d1) || fuoriLinea(r.d2)) continue;
                const double t1 = (r.d1.X - p.d1.X) * ex + (r.d1.Y - p.d1.Y) * ey;
                const double t2 = (r.d2.X - p.d1.X) * ex + (r.d2.Y - p.d1.Y) * ey;
                const double lo = std::min(t1, t2), hi = std::max(t1, t2);
                // Positions are measured along the line from d1. For a dimension from 0 to 5, a
                // neighbour from 5 to 15 takes the end after it, and one from -8 to 0 the end
                // before it.
                if (std::abs(lo - l) <= tol && hi > l + tol) dopo = true;
                if (std::abs(hi) <= tol && lo < -tol) prima = true;
            }
        }
        // The figure stays over the middle when none of the three places is free.
        lati[i] = LatoFiguraQuota::Mezzo;
        // Tried in this order, and the first free place wins. A neighbour in the chain rules out
        // its side even where the box would be free; Oltre is ruled out by the box test alone.
        for (LatoFiguraQuota c : {LatoFiguraQuota::Dopo, LatoFiguraQuota::Prima, LatoFiguraQuota::Oltre}) {
            if ((c == LatoFiguraQuota::Dopo && dopo) || (c == LatoFiguraQuota::Prima && prima)) continue;
            const RiquadroQuota r = RiquadroFigura(GeometriaQuota(q, false, false, c));
            if (libero(r)) {
                lati[i] = c;
                break;
            }
        }
        // Added whatever the outcome, so that later figures keep clear of this one.
        riquadri.push_back(RiquadroFigura(GeometriaQuota(q, false, false, lati[i])));
    }
    return lati;
}

// The list holds the dimension line, up to two extension lines, two arrows and last the figure, in
// the drawing's own coordinates. With too few points it is empty. The side matters only when the
// figure does not fit.
std::vector<DxfEntita> GeometriaQuota(const DxfEntita& q, bool se1, bool se2, LatoFiguraQuota lato)
{
    std::vector<DxfEntita> v;
    const PiediQuota piedi = Piedi(q);
    if (!piedi.validi) return v;
    const TPointD p1 = q.punti[2], p2 = q.punti[3];
    const TPointD d1 = piedi.d1, d2 = piedi.d2;
    // The dimension's own lines, arrows and figure lie on its layer: a
    // reader that lists a layer's lines, or a user who turns a layer off,
    // meets them with their dimension, not on "0".
    auto base = [&] {
        DxfEntita e;
        e.layer = q.layer.empty() ? "0" : q.layer;
        // By block, so that the parts take the colour of the dimension that shows them.
        e.colore = kColoreDaBlocco;
        return e;
    };
    DxfEntita linea = base();
    linea.punti = {d1, d2};
    v.push_back(linea);
    auto estensione = [&](TPointD p, TPointD d) {
        double l = std::hypot(d.X - p.X, d.Y - p.Y);
        // A measured point lying on the dimension line itself needs no extension line and would
        // give no direction.
        if (l <= 0) return;
        double sporgenza = q.freccia > 0 ? q.freccia * 0.5 : 0.0;
        DxfEntita e = base();
        // Runs past the dimension line by half an arrow: from (0, 0) with its foot at (0, 6) and
        // an arrow of 2, it ends at (0, 7).
        e.punti = {p, {d.X + (d.X - p.X) / l * sporgenza, d.Y + (d.Y - p.Y) / l * sporgenza}};
        v.push_back(e);
    };
    if (!se1) estensione(p1, d1);
    if (!se2) estensione(p2, d2);
    // Without an arrow size the arrows are drawn 1 unit long, while the extension lines then end
    // on the dimension line.
    const double asz = q.freccia > 0 ? q.freccia : 1.0;
    const double ang = std::atan2(d2.Y - d1.Y, d2.X - d1.X) * 180.0 / std::numbers::pi;
    for (int k = 0; k < 2; ++k) {
        DxfEntita f = base();
        f.tipo = DxfTipo::Inserto;
        f.blocco = kFreccia;
        f.punti = {k == 0 ? d1 : d2};
        f.scalaX = f.scalaY = asz;
        // The arrow block points towards +X with its tip at the insertion point. Turned by 180
        // degrees at the first foot, both tips touch the ends of the line from inside.
        f.rotazione = k == 0 ? ang + 180.0 : ang;
        v.push_back(f);
    }
    DxfEntita t = base();
    t.tipo = DxfTipo::Testo;
    t.testo = q.testo;
    t.altezza = AltezzaFiguraQuota(q);
    // Brought into the range above -90 and up to 90 degrees, so that the figure never stands on
    // its head: 135 becomes -45, 180 becomes 0 and -90 becomes 90.
    double a = ang;
    while (a > 90.0) a -= 180.0;
    while (a <= -90.0) a += 180.0;
    t.rotazione = a;
    double ar = a * std::numbers::pi / 180.0;
    TPointD m{(d1.X + d2.X) / 2, (d1.Y + d2.Y) / 2};
    double gap = t.altezza * 0.25;
    // How far the figure's foot is lifted from the line along the text's up direction. Only the
    // place over the middle, further down, changes it.
    double su = gap;
    if (FiguraQuotaFuori(q)) {
        // A figure longer than the room between the extension lines would
        // stand across them: as drafting does, it goes outside, beside an
        // extension line, a quarter of its height clear of it, level with
        // where it would have stood; in a chain with both sides taken it
        // stays over the middle one line higher, clear of the extension
        // lines' ends and of its neighbours' figures.
        const double l = std::hypot(d2.X - d1.X, d2.Y - d1.Y);
        // The direction runs from the first foot to the second, which may be opposite to the
        // reading direction; the sides before and after follow the dimension, not the text.
        // Without a length the text's own angle is used.
        const double ex = l > 0 ? (d2.X - d1.X) / l : std::cos(ar), ey = l > 0 ? (d2.Y - d1.Y) / l : std::sin(ar);
        // The figure is placed by its middle, so half its length is added to the gap: 6.4 long
        // with a gap of 0.5 puts the middle 3.7 beyond the foot and its near end 0.5 from the
        // extension line.
        const double passo = gap + LunghezzaFiguraQuota(q) / 2;
        if (lato == LatoFiguraQuota::Dopo) {
            m = {d2.X + ex * passo, d2.Y + ey * passo};
        } else if (lato == LatoFiguraQuota::Prima) {
            m = {d1.X - ex * passo, d1.Y - ey * passo};
        } else if (lato == LatoFiguraQuota::Oltre) {
            // Over the middle on the side of the line the extension lines
            // only just cross (their overshoot), away from the measured
            // points: under the line when the figure's up side faces
            // them, else a line higher than the neighbours' figures.
            const double nx = -std::sin(ar), ny = std::cos(ar);
            // Adds up how far the measured points lie from their feet along the figure's up
            // direction: above 0 means they are on the figure's up side, and the extension lines
            // then overshoot below the line.
            const double verso = (p1.X - d1.X) * nx + (p1.Y - d1.Y) * ny + (p2.X - d2.X) * nx + (p2.Y - d2.Y) * ny;
            const double sporgenza = q.freccia > 0 ? q.freccia * 0.5 : 0.0;
            // With height 2, gap 0.5 and overshoot 1, the place below has its foot at -3.5 and its
            // top at -1.5, half a unit clear of the overshoot. The place above has its foot at 3,
            // the same gap over neighbours' figures that end at 2.5.
            su = verso > 0 ? -(sporgenza + gap + t.altezza) : std::max(gap + t.altezza + gap, sporgenza + gap);
        }
    }
    t.punti = {{m.X - su * std::sin(ar), m.Y + su * std::cos(ar)}};
    // Centred on the point and standing on its bottom line, so the point is the middle of the
    // foot, from which MezzoTestoQuota goes up half a height.
    t.allineaH = 1;
    t.allineaV = 1;
    v.push_back(t);
    return v;
}

void SalvaDxf(const DxfDisegno& disegno, const std::filesystem::path& file,
              const std::function<void(int, int)>& avanzamento, int versioneCad)
{
    // The whole text is built in memory before the file is touched, so an exception while writing
    // the drawing out leaves the file as it was.
    std::string s = ScriviDxf(disegno, avanzamento, versioneCad);
    SalvaFileSicuro(file, s.data(), s.size());
}

// Versions 10, 11 and 12 get the R12 form; any other number, 0 and negative ones included, gets
// the 2000 format. Each writer is made for this one call and is gone when it ends, so the
// references it keeps stay good throughout.
std::string ScriviDxf(const DxfDisegno& disegno, const std::function<void(int, int)>& avanzamento, int versioneCad)
{
    if (versioneCad >= 10 && versioneCad <= 12) return ScrittoreR12(disegno, avanzamento).Scrivi();
    return Scrittore(disegno, avanzamento).Scrivi();
}

} // namespace vantor
