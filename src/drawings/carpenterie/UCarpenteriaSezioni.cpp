// "Sezioni usate": the key to the plan's labels. When columns or beams are
// labelled by the number of their section type, the plan carries beside it
// one cell per type used on the storey: the number, the material (or the
// isolator kind), the scale, the outline to that scale and its dimensions.
// The cells run down a column and wrap into the next below the plan's foot.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checks/floors/UVerificaSolai.h"
#include "drawings/UQuoteTipologie.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/solai/UDettaglioSolaio.h"
#include "platform/vantor/Errori.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::carpenterie {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

// One dimension line of a section's outline (section cm, about the
// outline's centre) and the value it shows.
struct TQuotaSezione {
    float x1, y1, x2, y2, valore;
};

struct TContornoSezione {
    TMatPointS Anelli;    // about the bounding box's centre
    double b = 0, h = 0;  // bounding box
    std::vector<TQuotaSezione> Quote;
};

// Shapes whose box does not say where each part stands: their cell carries
// the dimensions the column card gives them (webs, flanges, legs, arms).
bool SezioneSagomata(const vantor2::TSezione& s)
{
    switch (FormaTipologia(s.Forma)) {
    case TFormaTipologia::aT:
    case TFormaTipologia::aL:
    case TFormaTipologia::DoppioT:
    case TFormaTipologia::aCroce:
    case TFormaTipologia::Fondazione: return true;
    default: return false;
    }
}

// The outline of type `tipo` about its box's centre and its dimensions,
// each along an edge with the outside on the right of (x1, y1) -> (x2, y2).
TContornoSezione ContornoSezione(const nubrel::TInputMovra& m, int tipo)
{
    const auto& s = m.EditorTipologie.Tipologia(tipo);
    TContornoSezione c;
    c.Anelli = vantor2::VerticiSezione(s);
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    for (const auto& a : c.Anelli)
        for (const auto& p : a) {
            x0 = std::min<double>(x0, p.X), x1 = std::max<double>(x1, p.X);
            y0 = std::min<double>(y0, p.Y), y1 = std::max<double>(y1, p.Y);
        }
    if (x1 < x0) {
        c.Anelli.clear();
        return c;
    }
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    for (auto& a : c.Anelli)
        for (auto& p : a)
            p = {static_cast<float>(p.X - mx), static_cast<float>(p.Y - my)};
    c.b = x1 - x0, c.h = y1 - y0;
    if (SezioneSagomata(s)) {
        const auto F = [](double v) { return static_cast<float>(v); };
        for (const auto& q : getVerticiQuote(m, tipo))
            c.Quote.push_back({F(q.x1 - mx), F(q.y1 - my), F(q.x2 - mx), F(q.y2 - my), q.Valore});
        return c;
    }
    const auto b2 = static_cast<float>(c.b / 2), h2 = static_cast<float>(c.h / 2);
    // The overall sizes: the width under the outline, the height on its
    // left; a circle its diameter only.
    c.Quote.push_back({-b2, -h2, b2, -h2, static_cast<float>(c.b)});
    if (FormaTipologia(s.Forma) != TFormaTipologia::Circolare)
        c.Quote.push_back({-b2, h2, -b2, -h2, static_cast<float>(c.h)});
    return c;
}

std::string RifilaSezione(std::string n)
{
    n.erase(0, n.find_first_not_of(' '));
    const auto e = n.find_last_not_of(' ');
    n.erase(e == std::string::npos ? 0 : e + 1);
    return n;
}

} // namespace

std::string TCarpenteria::BloccoChiaveSezioni(const std::string& sigla, int n, double x, double y,
                                              const std::string& livello)
{
    const std::string nome = NomeBloccoLibero("P" + std::to_string(PianoCorrente) + sigla + std::to_string(n));
    DXFReader1.CreaBlocco(nome, 0, 0, livello);
    DXFReader1.AddBlocco(nome, static_cast<float>(x), static_cast<float>(y), 1, 1, 0, livello);
    return nome;
}

void TCarpenteria::TitoloChiaveSezioni(const std::string& sigla, double x, double y, double L, double H,
                                       const std::string& livello, const std::string& livelloTitolo)
{
    const auto F = [](double v) { return static_cast<float>(v); };
    const std::string bl = BloccoChiaveSezioni(sigla, 0, x, y, livello);
    ScriviLinea(bl, livello, 0, F(H), F(L), F(H));
    ScriviLinea(bl, livello, 0, F(H), 0, 0);
    ScriviLinea(bl, livello, F(L), 0, F(L), F(H));
    ScriviTesto(bl, "Sezioni usate", 5, F(H / 2), "LC", 15, 0, livelloTitolo);
}

void TCarpenteria::DisegnaSezioniAste()
{
    if (!CarpentOpz.Opz.Sez_Usate)
        return;
    const auto& m = InputMovra;
    const auto& ed = m.EditorTipologie;
    const int nT = ed.numTipologie();
    std::vector<bool> usato(static_cast<std::size_t>(nT + 1), false);
    const auto segna = [&](int t) {
        if (t >= 1 && t <= nT)
            usato[static_cast<std::size_t>(t)] = true;
    };
    if (CarpentOpz.Opz.Pil_Sez == 0 && NumPiani() >= 1)
        for (int g = 1; g <= m.FiliFissi.numFili(); ++g)
            segna(m.Pilastri.getPilastro(g, PianoPilastroSuFilo(g)).Sezione);
    // A beam the editor split is labelled with the sections of all its
    // pieces: the table keys them all.
    if (CarpentOpz.Opz.Tra_Sez == 0)
        for (int n = 1; n <= m.Travi.numElementi(PianoCorrente); ++n) {
            segna(m.Travi.getTrave(n, PianoCorrente).Sezione);
            const std::vector<int> pezzi = m.AsteDellaTrave(PianoCorrente, n);
            if (pezzi.size() > 1)
                for (int a : pezzi)
                    segna(m.GestioneAste.getAsta1(PianoCorrente, a).Sezione);
        }
    std::vector<int> tipi;
    for (int t = 1; t <= nT; ++t)
        if (usato[static_cast<std::size_t>(t)] &&
            FormaTipologia(ed.Tipologia(t).Forma) != TFormaTipologia::Vuota)
            tipi.push_back(t);
    if (tipi.empty() || !MisuraEstremi())
        return;

    const double f = Scala.IncrSezioni, W30 = 30 * f, H15 = 15 * f, H10 = 10 * f;
    const auto scala = [&](int t) {
        return FormaTipologia(ed.Tipologia(t).Forma) == TFormaTipologia::Profilato ? 2 * f : f;
    };
    // One size for every cell: the widest and the tallest outline.
    double cW = 70 * f, cH = 0;
    // A key with shaped sections carries dimensions over the outlines too:
    // its cells are E taller above them.
    double E = 0;
    for (int t : tipi) {
        const auto c = ContornoSezione(m, t);
        cW = std::max(cW, c.b * scala(t));
        cH = std::max(cH, c.h * scala(t));
        if (SezioneSagomata(ed.Tipologia(t)))
            E = 10 * f;
    }
    const double L = cW + W30, A = cH + W30 + E;
    double x0 = Jqxmax + 100, y0 = Jqymax - H15;
    const double yTop = y0, yBottom = Jqymin;
    const std::string livTab = Livello(checkdata::GDL_LIV_TABELLA), livTit = Livello(checkdata::GDL_LIV_TITOLI),
                      livTxt = Livello(checkdata::GDL_LIV_TESTI), livSez = Livello(checkdata::GDL_LIV_SEZIONI);
    const auto F = [](double v) { return static_cast<float>(v); };
    // The title band and every cell are blocks of the storey ("P1Sa0" the
    // title, "P1Sa3" the cell of type 3), drawn about their top-left corner
    // and inserted there: the key moves and is kept as one piece each.
    const auto Blocco = [&](int n, double x, double y) { return BloccoChiaveSezioni("Sa", n, x, y, livTab); };
    TitoloChiaveSezioni("Sa", x0, y0, L, H15, livTab, livTit);
    for (int t : tipi) {
        const auto& s = ed.Tipologia(t);
        const auto c = ContornoSezione(m, t);
        if (c.Anelli.empty())
            continue;
        const std::string bl = Blocco(t, x0, y0);
        // In the block's frame: the cell hangs below and right of (0, 0).
        const double k = scala(t), cx = L / 2, cy = -(A + E) / 2;
        const TVetPointS cornice = {{0, 0}, {0, F(-A)}, {F(L), F(-A)}, {F(L), 0}};
        ScriviPolilinea(bl, 4, cornice, 1, livTab, 0, 2, 10.0);
        ScriviLinea(bl, livTab, 0, F(-H10), F(L), F(-H10));
        ScriviTesto(bl, "Tipo " + std::to_string(t), 5, F(-H10 / 2), "LC", 10, 0, livTxt);
        ScriviLinea(bl, livTab, F(28 * f), 0, F(28 * f), F(-H10));
        std::string descrizione;
        switch (FormaTipologia(s.Forma)) {
        case TFormaTipologia::Generica: descrizione = "Generica"; break;
        case TFormaTipologia::Pendolo: descrizione = "Isolatore FP"; break;
        case TFormaTipologia::Isolatore: descrizione = vantor2::DatiIsolatore(s).Tipo == 2 ? "Scivolatore" : "Isolatore"; break;
        default: {
            const auto nomi = m.EditorMateriali.caricaListaNomiMateriali(static_cast<vantor2::TTipoMateriale>(s.TipoMateriale));
            if (s.NumMateriale >= 1 && s.NumMateriale <= static_cast<int>(nomi.size()))
                descrizione = RifilaSezione(nomi[static_cast<std::size_t>(s.NumMateriale - 1)]);
        }
        }
        ScriviTesto(bl, descrizione, F(30 * f), F(-H10 / 2), "LC", 10, 0, livTxt);
        ScriviLinea(bl, livTab, F(cW - 10), 0, F(cW - 10), F(-H10));
        const bool profilo = FormaTipologia(s.Forma) == TFormaTipologia::Profilato;
        ScriviTesto(bl, profilo ? "(Scala 1:10)" : "(Scala 1:20)", F(cW - 5), F(-H10 / 2), "LC", 10, 0, livTxt);
        TMatPointS anelli = c.Anelli;
        for (auto& a : anelli)
            for (auto& p : a)
                p = {F(p.X * k + cx), F(p.Y * k + cy)};
        ScriviPolilinee(bl, anelli, 1, livSez, 0, 2, 10.0);
        if (FormaTipologia(s.Forma) == TFormaTipologia::Fondazione && !anelli.empty() &&
            anelli[0].size() == 8) {
            // The line where the web meets the footing (the outline runs
            // footing first: its web corners are the fourth and seventh).
            const auto& a = anelli[0];
            ScriviLinea(bl, livSez, a[3].X, a[3].Y, a[6].X, a[6].Y);
        }
        if (FormaTipologia(s.Forma) == TFormaTipologia::Circolare) {
            ScriviLinea(bl, livSez, F(cx - 4 * f), F(cy), F(cx + 4 * f), F(cy));
            ScriviLinea(bl, livSez, F(cx), F(cy - 4 * f), F(cx), F(cy + 4 * f));
        }
        if (profilo) {
            ScriviTesto(bl, RifilaSezione(s.Nome), F(cx), F(cy - c.h * k / 2 - 5 * f), "CU", 10, 0, livSez);
        } else {
            // Each line outside its edge; where its figure reads back
            // towards the outline (under a horizontal line, right of an
            // upright one) the line stands farther off to leave it room.
            const double hq = 20 * Scala.IncrIngTxt;
            for (const auto& q : c.Quote) {
                const double dx = q.x2 - q.x1, dy = q.y2 - q.y1, l = std::hypot(dx, dy);
                if (l <= 0)
                    continue;
                double a = std::atan2(dy, dx);
                while (a > std::numbers::pi / 2 + 1e-9) a -= std::numbers::pi;
                while (a <= -std::numbers::pi / 2 + 1e-9) a += std::numbers::pi;
                const bool versoContorno = (dy * -std::sin(a) - dx * std::cos(a)) / l < 0;
                ScriviQuotaAllineata(bl, F(q.x1 * k + cx), F(q.y1 * k + cy), F(q.x2 * k + cx), F(q.y2 * k + cy),
                                     F(versoContorno ? 1.55 * hq : 0.3 * hq), livSez, 20,
                                     std::to_string(static_cast<long long>(std::nearbyint(q.valore))));
            }
        }
        y0 -= A;
        // Tested after the cell: the last of a column may reach below the plan.
        if (yBottom > y0) {
            x0 += L;
            y0 = yTop;
        }
    }
}

} // namespace drawings::carpenterie

namespace drawings::carpenterie {

void TCarpenteria::DisegnaSezioniSolai()
{
    if (!CarpentOpz.Opz.Sez_Usate)
        return;
    const auto& m = InputMovra;
    const auto& dg = m.DatiGenModello;
    const int N = static_cast<int>(dg.StrutturaDatiGenerali.TipiSolaio.size());
    const auto valido = [&](int k) { return k >= 1 && k <= N; };
    const float f = static_cast<float>(Scala.IncrSezioni);
    // The section of floor type k as the floor drawings draw it: three
    // modules with the strengthening the floor's checks take. A type whose
    // data give no section (a joist spacing not above the joist's width...)
    // has none, and the key says why.
    std::vector<std::string> errore(static_cast<std::size_t>(N + 1));
    const auto sezione = [&](int k) {
        const auto& t = dg.getTipoSolaio(k);
        try {
            return solai::CalcolaSezioneTipoSolaio(t, checks::RinforzoSolaioModello(m, t), f);
        } catch (const vantor::EMovra& e) {
            errore[static_cast<std::size_t>(k)] = e.what();
            return solai::TSezioneTipoSolaio{};
        }
    };
    std::vector<bool> usato(static_cast<std::size_t>(N + 1), false);
    // The floor types of the storey's slab meshes that have a section, and
    // those of the cantilevers of its loads (a side with both extents).
    for (int n = 1; n <= m.SolaiMaglie.numElementi(PianoCorrente); ++n) {
        const int k = m.SolaiMaglie.getMaglia(n, PianoCorrente).TipoSolaio;
        if (valido(k))
            usato[static_cast<std::size_t>(k)] = !sezione(k).Modulo.empty() || !errore[static_cast<std::size_t>(k)].empty();
    }
    for (int n = 1; n <= m.Carichi.numElementi(PianoCorrente); ++n) {
        const auto c = m.Carichi.getCarico(n, PianoCorrente);
        for (const auto* l : {&c.LatoDx, &c.LatoSx})
            if (l->Sporto1 != 0 && l->Sporto2 != 0 && valido(l->TipoSolaio))
                usato[l->TipoSolaio] = true;
    }
    // The kinds the key does not show (solid slabs, slabs on ground, the
    // kinds of other elements).
    std::vector<int> tipi;
    for (int k = 1; k <= N; ++k) {
        const int tipo = dg.getTipoSolaio(k).Solaio.Tipo;
        const bool escluso = tipo == 2 || tipo == 3 || (tipo >= 5 && tipo <= 11) || tipo == 13;
        if (usato[static_cast<std::size_t>(k)] && !escluso)
            tipi.push_back(k);
    }
    if (tipi.empty() || !MisuraEstremi())
        return;
    // One cell size for all: the common box of the sections, the bottom
    // allowance under each.
    float x0s = std::numeric_limits<float>::max(), y0s = x0s, x1s = -x0s, y1s = -x0s;
    for (int k : tipi) {
        const auto z = sezione(k);
        if (z.Modulo.empty())
            continue;
        float a, b, c, d;
        solai::IngombroContorniSolaio(z.Modulo, z.Getto, z.Misure.Hf * f, a, b, c, d);
        x0s = std::min(x0s, a), y0s = std::min(y0s, b), x1s = std::max(x1s, c), y1s = std::max(y1s, d);
    }
    const bool conSezione = x1s >= x0s;
    const double H15 = 15 * f, cW = std::max<double>(70 * f, conSezione ? x1s - x0s : 0),
                 cH = conSezione ? y1s - y0s : 5 * f, L = cW + 60 * f;
    double x0 = Jqxmax + 100, y0 = Jqymax - H15;
    const double yTop = y0, yBottom = Jqymin;
    const std::string livTab = Livello(checkdata::GDL_LIV_TABELLA), livTit = Livello(checkdata::GDL_LIV_TITOLI),
                      livTxt = Livello(checkdata::GDL_LIV_TESTI), livSez = Livello(checkdata::GDL_LIV_SEZIONI),
                      livCons = Livello(checkdata::GDL_liv_Sol_Consol);
    const auto F = [](double v) { return static_cast<float>(v); };
    // As the member key: the title band "P1Ss0" and one block per floor
    // type ("P1Ss2"), each drawn about its top-left corner and inserted there.
    const auto Blocco = [&](int n, double x, double y) { return BloccoChiaveSezioni("Ss", n, x, y, livTab); };
    TitoloChiaveSezioni("Ss", x0, y0, L, H15, livTab, livTit);
    solai::TPrimitiveSolai d(DXFReader1);
    solai::TLivelliDettaglioSolaio liv;
    liv.Sezione = livSez, liv.Tabella = livTab, liv.Testi = livTxt, liv.Quote = livSez, liv.Consolidamento = livCons,
    liv.Dettaglio = livTab;
    for (int k : tipi) {
        const auto& t = dg.getTipoSolaio(k);
        const std::string bl = Blocco(k, x0, y0);
        solai::TInputDettaglioSolaio in;
        in.X = 0, in.Y = 0;
        in.Scala = f;
        in.ScalaStampa = Scala.FattScala / f;
        in.FattoreTesti = static_cast<float>(Scala.IncrIngTxt);
        in.NumeroTipo = k;
        in.Larghezza = F(cW), in.Altezza = F(cH);
        solai::TEsitoDettaglioSolaio esito;
        if (errore[static_cast<std::size_t>(k)].empty()) {
            esito = solai::DisegnaDettaglioConsolidamentoSolaio(d, bl, t, checks::RinforzoSolaioModello(m, t), in, liv);
        } else {
            // The cell with its caption, and why it shows no section.
            nubrel::TTipoSolaio vuoto = t;
            vuoto.Solaio.Tipo = 2;
            esito = solai::DisegnaDettaglioConsolidamentoSolaio(d, bl, vuoto, {}, in, liv);
            ScriviTesto(bl, errore[static_cast<std::size_t>(k)], 5, F(-10 * f - cH / 2), "LC", 8, 0, livTxt);
        }
        y0 -= cH + 60 * f + 10 * f + esito.AltezzaTabella;
        if (yBottom > y0 || std::isnan(y0)) {
            x0 += cW + esito.LarghezzaDettaglio + 60 * f;
            y0 = yTop;
        }
    }
}

} // namespace drawings::carpenterie
