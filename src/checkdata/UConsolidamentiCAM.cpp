#include "checkdata/UConsolidamentiCAM.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <map>
#include <system_error>
#include <tuple>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "platform/vantor/Errori.h"

namespace checkdata {

std::filesystem::path NomeFileConsolidamentiCAM() { return NomeFileLavoro(".ConsolidamentiCAM.xlsx"); }

namespace {

enum TAllinea : uint8_t { Sx = 1, Centro = 2, Dx = 3 };
enum TBordo : uint8_t { Nessuno = 0, Sottile = 1, Medio = 2 };

std::string Fmt(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}
std::string Int(long long v) { return std::to_string(v); }
std::string SiNo(bool b) { return b ? "SI" : "NO"; }
std::string Conn(const TConnettoriCAM& c) { return Int(c.Numero) + "\xC3\x98" + Int(c.Diametro); }

// A group heading over columns [c1, c2] of a heading row.
struct TGruppo {
    int riga, c1, c2;
    const char* testo;
};

struct TFoglio {
    const char* nome;
    std::vector<double> larghezze;            // 1/256 of a character
    std::vector<TAllinea> allinea;            // data alignment per column
    std::vector<int> bordoSxMedio;            // columns with a medium left border
    int ultima;                               // column with a medium right border
    std::vector<const char*> intest, unita;   // rows 3 and 4
    std::vector<TGruppo> gruppi;              // rows 0 to 2
};

class TFormati {
public:
    explicit TFormati(lxw_workbook* wb) : wb_(wb) {}
    lxw_format* Get(TAllinea a, TBordo sx, TBordo dx, TBordo su, TBordo giu, bool grassetto)
    {
        const auto k = std::make_tuple(a, sx, dx, su, giu, grassetto);
        auto it = cache_.find(k);
        if (it != cache_.end())
            return it->second;
        lxw_format* f = workbook_add_format(wb_);
        format_set_align(f, a == Sx ? LXW_ALIGN_LEFT : a == Centro ? LXW_ALIGN_CENTER : LXW_ALIGN_RIGHT);
        auto b = [](TBordo x) -> uint8_t { return x == Medio ? LXW_BORDER_MEDIUM : x == Sottile ? LXW_BORDER_THIN : LXW_BORDER_NONE; };
        format_set_left(f, b(sx));
        format_set_right(f, b(dx));
        format_set_top(f, b(su));
        format_set_bottom(f, b(giu));
        if (grassetto)
            format_set_bold(f);
        cache_[k] = f;
        return f;
    }

private:
    lxw_workbook* wb_;
    std::map<std::tuple<TAllinea, TBordo, TBordo, TBordo, TBordo, bool>, lxw_format*> cache_;
};

TBordo BordoSx(const TFoglio& f, int c)
{
    for (int m : f.bordoSxMedio)
        if (m == c)
            return Medio;
    return Sottile;
}
TBordo BordoDx(const TFoglio& f, int c) { return c == f.ultima ? Medio : Sottile; }

void Verifica(lxw_error e)
{
    if (e != LXW_NO_ERROR)
        throw vantor::EErroreIO(std::string("Errore nella scrittura della tabella dei consolidamenti: ") +
                                lxw_strerror(e));
}

void ScriviFoglio(lxw_workbook* wb, TFormati& fm, const TFoglio& f, const std::vector<std::vector<std::string>>& righe)
{
    lxw_worksheet* ws = workbook_add_worksheet(wb, f.nome);
    if (!ws)
        throw vantor::EErroreIO("Impossibile creare il foglio \"" + std::string(f.nome) + "\"");
    const int nc = static_cast<int>(f.larghezze.size());
    for (int c = 0; c < nc; ++c)
        Verifica(worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                      f.larghezze[static_cast<std::size_t>(c)] / 256.0, nullptr));
    // Heading rows 0 to 2: every cell framed, the groups merged.
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c < nc; ++c)
            Verifica(worksheet_write_blank(ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                           fm.Get(Centro, BordoSx(f, c), BordoDx(f, c), r == 0 ? Sottile : Nessuno,
                                                  Nessuno, true)));
    for (const auto& g : f.gruppi) {
        lxw_format* fmt = fm.Get(Centro, BordoSx(f, g.c1) == Medio ? Medio : Sottile,
                                 g.c2 == f.ultima || g.c1 == 4 || g.c1 == 6 ? Medio : Sottile,
                                 g.riga == 0 ? Sottile : Nessuno, Nessuno, true);
        if (g.c1 == g.c2)
            Verifica(worksheet_write_string(ws, static_cast<lxw_row_t>(g.riga), static_cast<lxw_col_t>(g.c1),
                                            g.testo, fmt));
        else
            Verifica(worksheet_merge_range(ws, static_cast<lxw_row_t>(g.riga), static_cast<lxw_col_t>(g.c1),
                                           static_cast<lxw_row_t>(g.riga), static_cast<lxw_col_t>(g.c2), g.testo, fmt));
    }
    for (int c = 0; c < nc; ++c) {
        const auto cc = static_cast<lxw_col_t>(c);
        Verifica(worksheet_write_string(ws, 3, cc, f.intest[static_cast<std::size_t>(c)],
                                        fm.Get(Centro, BordoSx(f, c), BordoDx(f, c), Sottile, Nessuno, true)));
        Verifica(worksheet_write_string(ws, 4, cc, f.unita[static_cast<std::size_t>(c)],
                                        fm.Get(Centro, BordoSx(f, c), BordoDx(f, c), Nessuno, Sottile, true)));
    }
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (int c = 0; c < nc; ++c) {
            const auto& t = righe[r][static_cast<std::size_t>(c)];
            lxw_format* fmt = fm.Get(f.allinea[static_cast<std::size_t>(c)], BordoSx(f, c), BordoDx(f, c), Sottile,
                                     Sottile, false);
            const auto rr = static_cast<lxw_row_t>(5 + r);
            if (t.empty())
                Verifica(worksheet_write_blank(ws, rr, static_cast<lxw_col_t>(c), fmt));
            else
                Verifica(worksheet_write_string(ws, rr, static_cast<lxw_col_t>(c), t.c_str(), fmt));
        }
}

const TFoglio& FoglioPilastri()
{
    static const TFoglio f = [] {
        TFoglio p;
        p.nome = "Pilastri";
        p.larghezze = {4500, 1500, 3600, 3600, 1500, 1500, 2000, 2000, 2000, 2000, 2200, 2200, 2000,
                       2000, 2500, 1500, 1500, 2000, 2000, 2000, 2000, 2200, 2200, 2000, 2000, 2500};
        p.allinea = {Sx, Dx, Centro, Centro};
        for (int e = 0; e < 2; ++e)
            for (TAllinea a : {Dx, Dx, Dx, Dx, Dx, Dx, Dx, Dx, Dx, Dx, Centro})
                p.allinea.push_back(a);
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
        const double fine[17] = {1500, 1500, 2000, 2000, 2000, 2000, 2200, 2200, 2500,
                                 1500, 2000, 2000, 2000, 2000, 2000, 2000, 2000};
        for (double w : fine)
            t.larghezze.push_back(w);
        for (double w : fine)
            t.larghezze.push_back(w);
        t.allinea = {Sx, Centro, Centro, Centro, Dx, Centro};
        for (int e = 0; e < 2; ++e)
            for (TAllinea a : {Dx, Dx, Dx, Dx, Dx, Dx, Dx, Dx, Centro, Centro, Dx, Dx, Centro, Centro, Dx, Dx, Centro})
                t.allinea.push_back(a);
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
    if (!z) {
        r.resize(r.size() + 11);
        return;
    }
    CelleNastri(r, z->Nastri);
    r.push_back(Fmt("%f", z->SpigoliLarghezza));
    r.push_back(Fmt("%f", z->SpigoliSpessore));
    r.push_back(z->Connettori ? Conn(*z->Connettori) : "");
}

void CellePiatto(std::vector<std::string>& r, const TPiattoCAM& p)
{
    r.push_back(SiNo(p.ConnNoDiss));
    r.push_back(Fmt("%f", p.Larghezza));
    r.push_back(Fmt("%f", p.Spessore));
    r.push_back(p.ConnNoDiss ? Conn(p.Connettori) : "");
}

void CelleTrave(std::vector<std::string>& r, const std::optional<TZonaTraveCAM>& z)
{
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
    const std::filesystem::path tmp = file.string() + ".tmp";
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    lxw_workbook* wb = workbook_new(tmp.string().c_str());
    if (!wb)
        throw vantor::EErroreIO("Impossibile creare il file \"" + file.string() + "\"");
    try {
        TFormati fm(wb);
        if (!pilastri.empty()) {
            std::vector<std::vector<std::string>> righe;
            for (std::size_t i = 0; i < pilastri.size(); ++i) {
                const auto& p = pilastri[i];
                std::vector<std::string> r;
                r.push_back(i == 0 || pilastri[i - 1].Piano != p.Piano ? p.NomePiano : "");
                r.push_back(Int(p.Filo));
                r.push_back(SiNo(p.UnicoBlocco));
                r.push_back(SiNo(p.RinfTaglioAttivo));
                CellePilastro(r, p.Testa);
                CellePilastro(r, p.UnicoBlocco ? std::nullopt : p.Piede);
                righe.push_back(std::move(r));
            }
            ScriviFoglio(wb, fm, FoglioPilastri(), righe);
        }
        if (!travi.empty()) {
            std::vector<std::vector<std::string>> righe;
            for (std::size_t i = 0; i < travi.size(); ++i) {
                const auto& t = travi[i];
                std::vector<std::string> r;
                r.push_back(i == 0 || travi[i - 1].Piano != t.Piano ? t.NomePiano : "");
                r.push_back(Int(t.FiloI) + "-" + Int(t.FiloF));
                r.push_back(t.SopraSolaio ? "Sopra solaio" : "Sotto solaio");
                r.push_back(SiNo(t.UnicoBlocco));
                r.push_back(Fmt("%f", t.HSolaio));
                r.push_back(SiNo(t.RinfTaglioAttivo));
                CelleTrave(r, t.Inizio);
                CelleTrave(r, t.UnicoBlocco ? std::nullopt : t.Fine);
                righe.push_back(std::move(r));
            }
            ScriviFoglio(wb, fm, FoglioTravi(), righe);
        }
        if (pilastri.empty() && travi.empty())
            workbook_add_worksheet(wb, nullptr); // a workbook needs one sheet to open
    } catch (...) {
        workbook_close(wb);
        std::filesystem::remove(tmp, ec);
        throw;
    }
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR) {
        std::filesystem::remove(tmp, ec);
        Verifica(e);
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        throw vantor::EErroreIO("Impossibile scrivere il file \"" + file.string() + "\"");
    }
}

} // namespace checkdata
