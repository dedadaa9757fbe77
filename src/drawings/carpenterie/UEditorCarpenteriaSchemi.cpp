// The floor and balcony rebar schemes placed from the formwork plan's CAD
// editor: the strip or balcony under a picked point, the refusals, and the
// plan's scheme routines run at the chosen point with their output made
// one block (the options that would make their own block, or lay the bars
// on the plan instead, are set aside for the call).
#include <algorithm>
#include <filesystem>
#include <string>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/carpenterie/UEditorCarpenteria.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace drawings::carpenterie {

namespace {

bool Dentro(const TVetPointS& poli, TPointD p)
{
    // Crossings of the ray from p towards +x.
    bool in = false;
    const std::size_t n = poli.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = poli[i].X, yi = poli[i].Y, xj = poli[j].X, yj = poli[j].Y;
        if ((yi > p.Y) != (yj > p.Y) && p.X < (xj - xi) * (p.Y - yi) / (yj - yi) + xi)
            in = !in;
    }
    return n >= 3 && in;
}

// The plan's options as they were, put back when the command ends.
struct TOpzioniPianta {
    TCarpenteria& c;
    const TCarpentOpz_Dati prima;
    explicit TOpzioniPianta(TCarpenteria& cc) : c(cc), prima(cc.CarpentOpz.Opz) {}
    ~TOpzioniPianta() { c.CarpentOpz.Opz = prima; }
};

// The plan as it was before a scheme drawn only to be measured.
struct TPiantaMisurata {
    TCarpenteria& c;
    TOpzioniPianta opz;
    const vantor::DxfDisegno disegno;
    const double x0, y0, x1, y1;
    const bool manualeSolai, manualeBalconi;
    IFinestraFerriSolai* const finestraSolai;
    checkdata::IFinestraFerriBalconi* const finestraBalconi;
    explicit TPiantaMisurata(TCarpenteria& cc)
        : c(cc), opz(cc), disegno(cc.DXFReader1.Disegno()), x0(cc.Jqxmin), y0(cc.Jqymin), x1(cc.Jqxmax),
          y1(cc.Jqymax), manualeSolai(cc.FlagFerriSolaiManuale), manualeBalconi(cc.FlagFerriBalconiManuale),
          finestraSolai(cc.FinestraFerriSolai), finestraBalconi(cc.FinestraFerriBalconi)
    {
        // Measured with the bars as stored: no window opens for a preview.
        c.FinestraFerriSolai = nullptr;
        c.FinestraFerriBalconi = nullptr;
    }
    ~TPiantaMisurata()
    {
        c.DXFReader1.Disegno() = disegno;
        c.Jqxmin = x0, c.Jqymin = y0, c.Jqxmax = x1, c.Jqymax = y1;
        c.FlagFerriSolaiManuale = manualeSolai;
        c.FlagFerriBalconiManuale = manualeBalconi;
        c.FinestraFerriSolai = finestraSolai;
        c.FinestraFerriBalconi = finestraBalconi;
    }
};

std::vector<checkdata::TBalcone> Balconi(const TCarpenteria& c)
{
    if (c.NomeFileTmp.empty())
        return {};
    return checkdata::LeggiRecordVerifiche<checkdata::TBalcone>(c.NomeFileTmp, checkdata::TFamigliaRecord::Balconi,
                                                                &c.InputMovra);
}

std::string Esito(uint8_t esito)
{
    switch (esito) {
    case checkdata::EV_OK: return {};
    case checkdata::EV_KO: return "verifica non soddisfatta";
    case checkdata::EV_OKNOGRAF: return "verificato, armature non disegnabili";
    default: return "verifica non eseguita";
    }
}

const char* kSecco = "solaio a secco o composto, il suo schema non \xC3\xA8 quello dei travetti in c.a.";

const char* kGiaPresenti = "I ferri sono gi\xC3\xA0 presenti, si deve prima cancellarli";

} // namespace

int StrisciaSottoPunto(const TCarpenteria& c, TPointD p)
{
    for (int s = 0; s <= c.NumTraCon; ++s) {
        const auto& tr = c.TrCont[static_cast<std::size_t>(s)];
        const int n = std::min(tr.numAppoggi, checkdata::TSolaiTraveContinua::MaxAste);
        for (int i = 1; i < n; ++i)
            if (Dentro(c.ContornoPannelloSolaio(tr.appoggi[i].Filo), p))
                return s;
    }
    return -1;
}

namespace {

// The balcony record under p with the cantilever that holds it; 0 none.
int BalconeConContorno(const TCarpenteria& c, TPointD p, TVetPointS* contorno)
{
    const auto& m = c.InputMovra;
    const int piano = c.PianoCorrente;
    const int nT = m.Travi.numElementi(piano), nW = m.Muri.numElementi(piano);
    for (int e = -nW; e <= nT; ++e) {
        if (e == 0)
            continue;
        for (const int lato : {2, 3}) {
            const auto poli = c.PoligonoBalcone(e, lato);
            if (!Dentro(poli, p))
                continue;
            int f1 = 0, f2 = 0;
            if (e < 0) {
                const auto w = m.Muri.getMuro(-e, piano);
                f1 = w.Filo1, f2 = w.Filo2;
            } else {
                const auto t = m.Travi.getTrave(e, piano);
                f1 = t.Filo1, f2 = t.Filo2;
            }
            const int carico = f1 > 0 && f2 > 0 ? m.Carichi.getNumCaricoFF(f1, f2, piano) : 0;
            if (carico < 1 || c.SbalzoSuStrisciaContinua(carico))
                continue;
            if (const int r = c.RecordBalcone(carico, lato); r > 0) {
                if (contorno)
                    *contorno = poli;
                return r;
            }
        }
    }
    return 0;
}

std::vector<TPointD> Punti(const TVetPointS& v)
{
    std::vector<TPointD> out;
    out.reserve(v.size());
    for (const auto& q : v) out.push_back({q.X, q.Y});
    return out;
}

} // namespace

int BalconeSottoPunto(const TCarpenteria& c, TPointD p)
{
    return BalconeConContorno(c, p, nullptr);
}

TSchemaSottoPunto SolaioSottoCursore(const TEditorCarpenteria& ed, const TCarpenteria& c, TPointD p)
{
    TSchemaSottoPunto out;
    out.indice = StrisciaSottoPunto(c, p);
    if (out.indice < 0)
        return out;
    const auto& tr = c.TrCont[static_cast<std::size_t>(out.indice)];
    const int n = std::min(tr.numAppoggi, checkdata::TSolaiTraveContinua::MaxAste);
    for (int i = 1; i < n; ++i)
        if (auto q = Punti(c.ContornoPannelloSolaio(tr.appoggi[i].Filo)); q.size() >= 3)
            out.contorni.push_back(std::move(q));
    out.nome = "STC" + std::to_string(tr.NumSchema);
    out.rifiuto = RifiutoSchemaSolaio(ed, c, out.indice);
    return out;
}

TSchemaSottoPunto BalconeSottoCursore(const TEditorCarpenteria& ed, const TCarpenteria& c, TPointD p)
{
    TSchemaSottoPunto out;
    TVetPointS poli;
    const int r = BalconeConContorno(c, p, &poli);
    if (r < 1)
        return out;
    out.indice = r;
    out.contorni.push_back(Punti(poli));
    const auto b = Balconi(c);
    out.nome = static_cast<std::size_t>(r) <= b.size()
                   ? "Bal" + std::to_string(b[static_cast<std::size_t>(r - 1)].NumSchema)
                   : "Bal";
    out.rifiuto = RifiutoSchemaBalcone(ed, c, r);
    return out;
}

std::string RifiutoSchemaSolaio(const TEditorCarpenteria& ed, const TCarpenteria& c, int striscia)
{
    if (striscia < 0 || striscia > c.NumTraCon)
        return "Selezionare una striscia di solaio";
    const auto& tr = c.TrCont[static_cast<std::size_t>(striscia)];
    if (const auto e = Esito(tr.EsitoVerifica); !e.empty())
        return "Schema STC" + std::to_string(tr.NumSchema) + " non inserito: " + e +
               " (si disegnerebbero solo il contorno e la nota)";
    // The joist scheme is that of a cast floor: on a dry or composite deck
    // it would show bars the floor does not have.
    if (tr.SolaioASecco())
        return "Schema STC" + std::to_string(tr.NumSchema) + " non inserito: " + kSecco;
    if (ed.InserimentoSchema("NumeroSolaio", tr.NumSchema) >= 0)
        return kGiaPresenti;
    return {};
}

std::string RifiutoSchemaBalcone(const TEditorCarpenteria& ed, const TCarpenteria& c, int numero)
{
    const auto b = Balconi(c);
    if (numero < 1 || static_cast<std::size_t>(numero) > b.size())
        return "Selezionare un balcone";
    const auto& r = b[static_cast<std::size_t>(numero - 1)];
    if (const auto e = Esito(r.EsitoVerifica); !e.empty())
        return "Schema del balcone Bal" + std::to_string(r.NumSchema) + " non inserito: " + e;
    if (r.SolaioASecco())
        return "Schema del balcone Bal" + std::to_string(r.NumSchema) + " non inserito: " + kSecco;
    if (ed.InserimentoSchema("NumeroBalcone", r.NumSchema) >= 0)
        return kGiaPresenti;
    return {};
}

TEditorCarpenteria::TRiquadroSchema MisuraSchemaSolaio(TCarpenteria& c, int striscia)
{
    TEditorCarpenteria::TRiquadroSchema r;
    if (striscia < 0 || striscia > c.NumTraCon)
        return r;
    TPiantaMisurata pianta(c);
    c.CarpentOpz.Opz.Sol_Soloferri = false;
    c.CarpentOpz.Opz.Genera_Solai_Blocco = false;
    try {
        auto g = c.DisegnaSchemaSolaioModulo(striscia, 0, 0);
        if (!g.Disegnato)
            g = c.DisegnaSchemaSolaio(striscia, 0, 0, false);
        if (g.Disegnato)
            r.Larghezza = g.Larghezza, r.Altezza = g.Altezza;
    } catch (const std::exception&) {
        // No preview; the placing says why.
    }
    return r;
}

TEditorCarpenteria::TRiquadroSchema MisuraSchemaBalcone(TCarpenteria& c, int numero)
{
    TEditorCarpenteria::TRiquadroSchema r;
    if (numero < 1)
        return r;
    TPiantaMisurata pianta(c);
    c.CarpentOpz.Opz.Bal_Soloferri = false;
    c.CarpentOpz.Opz.Genera_Balconi_Blocco = false;
    try {
        const auto g = c.DisegnaSchemaBalcone(numero, 0, 0);
        if (g.Disegnato)
            r.Larghezza = g.Larghezza, r.Altezza = g.Altezza;
    } catch (const std::exception&) {
        // No preview; the placing says why.
    }
    return r;
}

int InserisciSchemaSolaio(TEditorCarpenteria& ed, TCarpenteria& c, int striscia, TPointD p)
{
    if (const auto no = RifiutoSchemaSolaio(ed, c, striscia); !no.empty())
        throw vantor::EMovra(no);
    const auto& tr = c.TrCont[static_cast<std::size_t>(striscia)];
    const std::string nome = "STC" + std::to_string(tr.NumSchema);
    TOpzioniPianta opz(c);
    c.CarpentOpz.Opz.Sol_Soloferri = false;
    c.CarpentOpz.Opz.Genera_Solai_Blocco = false;
    return ed.InserisciSchema(
        nome + "P" + std::to_string(c.PianoCorrente), c.Livello(checkdata::GDL_liv_Trv), "NumeroSolaio", tr.NumSchema,
        [&] {
            const float x = static_cast<float>(p.X), y = static_cast<float>(p.Y);
            // A floor-module strip with its stored floor: the module's sheet.
            auto g = c.DisegnaSchemaSolaioModulo(striscia, x, y);
            if (!g.Disegnato)
                g = c.DisegnaSchemaSolaio(striscia, x, y, true);
            return TEditorCarpenteria::TRiquadroSchema{p.X, p.Y, g.Larghezza, g.Altezza};
        },
        "Schema " + nome + " non inserito: nessuna armatura da disegnare");
}

int InserisciSchemaBalcone(TEditorCarpenteria& ed, TCarpenteria& c, int numero, TPointD p)
{
    if (const auto no = RifiutoSchemaBalcone(ed, c, numero); !no.empty())
        throw vantor::EMovra(no);
    const auto r = Balconi(c)[static_cast<std::size_t>(numero - 1)];
    TOpzioniPianta opz(c);
    c.CarpentOpz.Opz.Bal_Soloferri = false;
    c.CarpentOpz.Opz.Genera_Balconi_Blocco = false;
    return ed.InserisciSchema(
        "BalT" + std::to_string(r.NumApp) + "P" + std::to_string(c.PianoCorrente), c.Livello(checkdata::GDL_liv_Trv),
        "NumeroBalcone", r.NumSchema,
        [&] {
            const auto g = c.DisegnaSchemaBalcone(numero, static_cast<float>(p.X), static_cast<float>(p.Y));
            return TEditorCarpenteria::TRiquadroSchema{p.X, p.Y, g.Larghezza, g.Altezza};
        },
        "Schema del balcone Bal" + std::to_string(r.NumSchema) + " non inserito: nessuna armatura da disegnare");
}

} // namespace drawings::carpenterie
