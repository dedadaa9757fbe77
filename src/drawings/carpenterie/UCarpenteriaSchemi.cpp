// The rebar schemes beside the formwork plan: the floor strips' schemes
// (the floor drawings' strip scheme with the bars the strip check designed,
// or, for the floor module's strips, the module's own sheet of the stored
// floor) and the balconies' schemes (the balcony drawing of the check
// data, which asks the module's sheet of its module balconies), laid out
// in rows under the plan. A strip or balcony whose check is not
// satisfied never gets bars: a strip keeps its outline and the note of its
// outcome, a balcony its outcome on the plan (DisegnaSoletteBalconi).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "checkdata/drawing/UDisegnoBalconi.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVerificaSolai.h"
#include "drawings/UFaseSolai.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/carpenterie/UFerriSolaioPersonalizzati.h"
#include "drawings/solai/UDxfStc.h"
#include "drawings/solai/UPrimitiveSolai.h"
#include "drawings/solai/USezioneSolaio.h"
#include "drawings/solai/UStrisciaSolaio.h"
#include "modules/pendrel/Pdl_DisegnoSolaio.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace drawings::carpenterie {

namespace {

constexpr double PiGrecoSchemi = 3.14159265358979323846;

// The check results of the strips and balconies are read through the
// working base of the check data: the plan's own.
void AllineaBaseVerifiche(const std::filesystem::path& base)
{
    if (!base.empty() && checkdata::NomeFileTmp() != base)
        checkdata::ImpostaNomeFileTmp(base);
}

// The floor module's sheet of a balcony of the module's cast kinds that
// holds its stored floor, into the balcony drawing's model space at
// (x0, y0) (the balcony drawing packs it into its block).
class TSolaioModuloBalcone : public checkdata::IDisegnoSolaioBalcone {
public:
    bool DisegnaSolaio(const checkdata::TBalcone& b, vantor::TDXFReaderD& d, const std::string&, double x0,
                       double y0, double& larghezza, double& altezza) override
    {
        larghezza = altezza = 0;
        if (!checks::TipoSolaioDelModulo(b.TipoSolaio) || b.IndStream < 0 || b.SolaioASecco())
            return false;
        pendrel::Tpdl_class modello(false);
        checkdata::TSolaioMemorizzato dati;
        b.get_Risultati_Pendrel(modello, dati);
        const int tipo = modello.solaio().TipoSolaioGrufo();
        if (modello.NumNodi() < 2 || tipo < 1 || tipo > 4)
            return false;
        kestra::TDXFReaderD_vd foglio, appoggio;
        float w = 0, h = 0;
        try {
            pendrel::DisegnaDxfSolaioCA(foglio, modello, dati.Output,
                                        {static_cast<float>(x0), static_cast<float>(y0)}, w, h, "", 1, &appoggio);
        } catch (const vantor::ERangeError&) {
            throw;
        } catch (const vantor::EMovra& e) {
            // The stored floor cannot be drawn: the plan goes on and the
            // balcony's place says why.
            Motivo = e.what();
            return false;
        }
        if (!(w > 0))
            return false;
        foglio.CopiaInBlocco(d, "");
        larghezza = w, altezza = h;
        return true;
    }
    std::string Motivo;
};

} // namespace

TCarpenteria::TIngombroSchema TCarpenteria::DisegnaSchemaSolaio(int striscia, float X, float Y, bool personalizza)
{
    if (striscia < 0 || striscia > NumTraCon)
        throw vantor::ERangeError("striscia di solaio " + std::to_string(striscia + 1));
    const auto& tr = TrCont[static_cast<std::size_t>(striscia)];
    const auto& tipi = InputMovra.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    if (tr.NumMaterSolaio < 1 || tr.NumMaterSolaio > tipi.size())
        throw vantor::ERangeError("tipo di solaio " + std::to_string(tr.NumMaterSolaio) + " della striscia STC" +
                                  std::to_string(tr.NumSchema));
    if (tr.numAppoggi < 1 || tr.numAppoggi > checkdata::TSolaiTraveContinua::MaxAste)
        throw vantor::ERangeError("appoggi della striscia STC" + std::to_string(tr.NumSchema));
    AllineaBaseVerifiche(NomeFileTmp);
    const auto& tipo = tipi[tr.NumMaterSolaio - 1u];
    const auto voci = solai::VociVerificaStriscia(tr);
    auto s = solai::GeneraTelaio(InputMovra, tr);
    solai::AssegnaFerriTravettiSolaio(s, tipo.Solaio.Tipo, voci);
    solai::TInputSchemaSolaio in;
    in.Piano = PianoCorrente;
    in.NumSchema = tr.NumSchema;
    in.NumMaterSolaio = tr.NumMaterSolaio;
    in.IncrIngTxt = Scala.IncrIngTxt;
    in.Blocco = CarpentOpz.Opz.Genera_Solai_Blocco;
    in.Sezioni = CarpentOpz.Opz.Sez_Usate;
    in.X = X, in.Y = Y;
    // The bar cover of the strip's first check entry.
    in.Dimensioni = solai::DimensioniTravettoSolaio(tipo, voci.size() > 1 ? voci[1].Cop_Da_Dan : 0.0f);
    // The user's bars: the floor rebar window on the strip's bars.
    if (!VerificheDisponibili())
        FlagFerriSolaiManuale = true;
    // Bars by hand count as a floor of kind 3.
    const uint8_t genere = FlagFerriSolaiManuale ? 3 : tipo.Solaio.Tipo;
    const bool finestra = genere == 3 || (personalizza && (genere <= 2 || (genere >= 4 && genere <= 7) || genere == 12));
    if (finestra && FinestraFerriSolai) {
        TFerriSolaioPersonalizzati f(s, in.Dimensioni.Cop, in.Dimensioni.Hs);
        const auto rinforzoVuoto = nubrel::TRinforzoSolaioDati{};
        f.Anteprima = [&](vantor::TDXFReaderD& anteprima) {
            solai::TPrimitiveSolai p(anteprima);
            solai::TInputSchemaSolaio a = in;
            a.X = a.Y = 0;
            a.IncrIngTxt = 1;
            a.Cornice = a.Blocco = false;
            a.Schema = true;
            a.Angolo = 0;
            a.Dimensioni.Hs = f.Hs();
            a.HRigheFerriEsplosi = f.HRigheFerriEsplosi;
            solai::DisegnaSolaiDxf(p, s, a, tipo, rinforzoVuoto, voci);
        };
        f.Mostra();
        // However the window closes, the strip keeps the bars it shows and
        // the floor the thickness it shows.
        FinestraFerriSolai->Mostra(f);
        f.Chiudi();
        in.Dimensioni.Hs = f.Hs();
        in.HRigheFerriEsplosi = f.HRigheFerriEsplosi;
    }
    if (CarpentOpz.Opz.Sol_Soloferri) {
        // Bars only, laid along the strip on the plan: from the strip's
        // start (the free end of a leading cantilever, else the first
        // support's outer face), 20 to the right of it.
        const TPointS A1{tr.appoggi[1].X, tr.appoggi[1].Y};
        const TPointS A2 = tr.numAppoggi > 1 ? TPointS{tr.appoggi[2].X, tr.appoggi[2].Y} : A1;
        const double a = tr.numAppoggi > 1 ? 360.0 - vantor::Matematica::Rotaz(A1, A2) : 0.0;
        const double ar = a * PiGrecoSchemi / 180;
        const double arretra = tr.sbalzi[1].Esiste ? tr.sbalzi[1].Luce
                                                   : (s.Appoggi.empty() ? 0.0f : s.Appoggi[0].Larghezza / 2);
        double ox = A1.X - arretra * std::cos(ar), oy = A1.Y - arretra * std::sin(ar);
        ox += 20 * std::sin(ar), oy -= 20 * std::cos(ar);
        in.X = static_cast<float>(ox), in.Y = static_cast<float>(oy);
        in.Angolo = static_cast<float>(a);
        in.Schema = false;
        in.Cornice = false;
    }
    solai::TPrimitiveSolai d(DXFReader1);
    const auto rinforzo = checks::RinforzoSolaioModello(InputMovra, tipo);
    solai::TLivelliSchemaSolaio liv;
    using namespace checkdata;
    liv.LivTravetti = Livello(GDL_liv_Trv), liv.LivTitoli = Livello(GDL_LIV_TITOLI);
    liv.LivTabella = Livello(GDL_LIV_TABELLA), liv.LivTesti = Livello(GDL_LIV_TESTI);
    liv.LivAssi = Livello(GDL_LIV_ASSI), liv.LivQuote = Livello(GDL_LIV_QUOTE);
    liv.LivQuoteFerri = Livello(GDL_LIV_FERRIQ), liv.LivFerriEsp = Livello(GDL_liv_Sol_Fer_Esp);
    liv.LivContorni = Livello(GDL_LIV_CONTORNI), liv.LivFerriImp = Livello(GDL_liv_Sol_Fer_Imp);
    liv.LivConsolidamento = Livello(GDL_liv_Sol_Consol);
    const auto e = solai::DisegnaSolaiDxf(d, s, in, tipo, rinforzo, voci, liv);
    TIngombroSchema out;
    if (e.Disegnato) {
        out.Disegnato = true;
        out.Larghezza = in.Schema ? e.LarghezzaSchema : 0.0f;
        out.Altezza = in.Schema ? e.AltezzaSchema : 0.0f;
        return out;
    }
    if (tr.EsitoVerifica == EV_OK)
        return out;
    // A strip with no bar entry whose check is not satisfied: its frame and
    // the outcome, so that the missing scheme is seen.
    return NotaSchema("Schema STC" + std::to_string(tr.NumSchema) + ": " +
                          (tr.EsitoVerifica == EV_None ? "verifica non eseguita" : "verifica non soddisfatta") +
                          ", armature non disegnate",
                      X, Y);
}

TCarpenteria::TIngombroSchema TCarpenteria::NotaSchema(const std::string& nota, float X, float Y)
{
    const float k = Scala.IncrIngTxt, h = 50 * k;
    // Wide enough for the note at 12 cm letters.
    const float w = std::max(450.0f, 8.5f * static_cast<float>(nota.size()) + 20) * k;
    const TPointS box[4] = {{X, Y}, {X + w, Y}, {X + w, Y - h}, {X, Y - h}};
    ScriviPolilinea({}, 4, box, 1, Livello(checkdata::GDL_LIV_TABELLA), 0, 2, 100.0);
    ScriviTesto({}, nota, X + 10 * k, Y - h / 2, "LC", 12, 0, Livello(checkdata::GDL_LIV_TITOLI));
    TIngombroSchema out;
    out.Disegnato = true;
    out.Larghezza = w, out.Altezza = h;
    return out;
}

TCarpenteria::TIngombroSchema TCarpenteria::DisegnaSchemaSolaioModulo(int striscia, float X, float Y)
{
    if (striscia < 0 || striscia > NumTraCon)
        throw vantor::ERangeError("striscia di solaio " + std::to_string(striscia + 1));
    const auto& tr = TrCont[static_cast<std::size_t>(striscia)];
    TIngombroSchema out;
    // Only the kinds the checks hand to the floor module store its floor
    // (a steel deck is the slab calculator's, its entries are check
    // entries).
    if (!checks::TipoSolaioDelModulo(tr.TipoSolaio) || tr.IndStream < 0)
        return out;
    const std::string sigla = "Schema STC" + std::to_string(tr.NumSchema);
    // The stored entry of a module strip is the module's floor, not the
    // slab calculator's check entries: a strip whose check did not pass is
    // never drawn from it with bars.
    if (tr.EsitoVerifica != checkdata::EV_OK)
        return NotaSchema(sigla + ": " +
                              (tr.EsitoVerifica == checkdata::EV_None ? "verifica non eseguita" : "verifica non soddisfatta") +
                              ", armature non disegnate",
                          X, Y);
    // A stored floor of a calculation or check since changed is not drawn.
    if (!VerificheDisponibili())
        return NotaSchema(sigla + ": verifiche da eseguire, armature non disegnate", X, Y);
    AllineaBaseVerifiche(NomeFileTmp);
    const std::string trv = Livello(checkdata::GDL_liv_Trv);
    kestra::TDXFReaderD_vd foglio;
    float W = 0, H = 0;
    switch (drawings::FoglioSolaioModulo(tr, sigla, trv, foglio, W, H)) {
    case drawings::TFoglioSolaioModulo::Disegnato: break;
    case drawings::TFoglioSolaioModulo::SenzaNodi: return out;
    case drawings::TFoglioSolaioModulo::ASeccoOComposto:
        return NotaSchema(sigla + ": schema del solaio a secco o composto non disegnato in pianta", X, Y);
    case drawings::TFoglioSolaioModulo::Vuoto:
        return NotaSchema(sigla + ": solaio con meno di due nodi, schema non disegnato", X, Y);
    }
    std::string nome = "Sol_Pdl_" + std::to_string(std::abs(tr.NumSchema));
    if (DXFReader1.Base().GetItemS(nome)) {
        int k = 1;
        while (DXFReader1.Base().GetItemS(nome + "_" + std::to_string(k)))
            ++k;
        nome += "_" + std::to_string(k);
    }
    foglio.CopiaInBlocco(DXFReader1, nome);
    auto& base = DXFReader1.Base();
    const int ins = DXFReader1.AddBlocco(nome, X, Y, 0.1f, 0.1f, 0.0f, trv);
    // The same keys as every floor scheme's insert, for the editor that
    // finds a strip's scheme by its number.
    auto& e = base.Entity(ins);
    e.appDatiEstesi = "MOVRA";
    const bool corto = tr.NumSchema >= -32768 && tr.NumSchema <= 32767;
    e.datiEstesi = {{1000, "AngoloSolaio"}, {1040, "0.000000"}, {1000, "NumeroSolaio"},
                    {corto ? 1070 : 1071, std::to_string(tr.NumSchema)}};
    out.Disegnato = true;
    out.Larghezza = W / 10, out.Altezza = H / 10;
    return out;
}

void TCarpenteria::DisegnaArmatureSolai()
{
    if (!CarpentOpz.Opz.Sol_Sch || NumTraCon < 0)
        return;
    // The row limit is the plan's right edge before the schemes.
    if (!MisuraEstremi())
        return;
    const float limite = static_cast<float>(Jqxmax), x0 = static_cast<float>(Jqxmin);
    float X = x0, Y = static_cast<float>(Jqymin) - 100, riga = 0;
    for (int i = 0; i <= NumTraCon; ++i) {
        TIngombroSchema g;
        try {
            g = DisegnaSchemaSolaioModulo(i, X, Y);
            if (!g.Disegnato)
                g = DisegnaSchemaSolaio(i, X, Y);
        } catch (const vantor::ERangeError&) {
            throw;
        } catch (const vantor::EMovra& e) {
            // A strip whose scheme cannot be drawn says why in its place;
            // the plan goes on.
            g = NotaSchema("Schema STC" + std::to_string(TrCont[static_cast<std::size_t>(i)].NumSchema) + ": " +
                               e.what(),
                           X, Y);
        }
        riga = std::max(riga, g.Altezza);
        if (g.Larghezza > 0) {
            X += g.Larghezza + 100;
            // A scheme that overflows stays where it is; the next one starts
            // a new row under the tallest of this row.
            if (X > limite) {
                X = x0;
                Y -= riga + 100;
                riga = 0;
            }
        }
    }
}

TCarpenteria::TIngombroSchema TCarpenteria::DisegnaSchemaBalcone(int numero, float X, float Y)
{
    AllineaBaseVerifiche(NomeFileTmp);
    checkdata::TOpzioniDisegnaBalconi o;
    o.k = Scala.IncrIngTxt;
    // Bent down the support unless the options anchor the top bars in the
    // floor behind.
    o.TipoAggancio = CarpentOpz.Opz.TipoAggancioBAlcone == Aggancio_Trave;
    o.LineaBase = true;
    o.Genera_Balconi_Blocco = CarpentOpz.Opz.Genera_Balconi_Blocco;
    o.Bal_Soloferri = CarpentOpz.Opz.Bal_Soloferri;
    o.SoloVerificati = true;
    o.FerriManuali = FlagFerriBalconiManuale;
    if (BalconeTralicciato) {
        // The floor behind, from the balcony's record (a missing record is
        // the drawing's own error below).
        {
            const auto b = checkdata::LeggiRecordVerifiche<checkdata::TBalcone>(
                checkdata::NomeFileTmp(), checkdata::TFamigliaRecord::Balconi, &InputMovra);
            if (numero >= 1 && numero <= static_cast<int>(b.size()))
                BalconeTralicciato(b[static_cast<std::size_t>(numero - 1)].TipoSolaio == 4);
        }
    }
    double x = X, y = Y, w = 0, h = 0;
    TIngombroSchema out;
    TSolaioModuloBalcone modulo;
    out.Disegnato = checkdata::DisegnaBalconi(DXFReader1.Base(), InputMovra, o, numero, x, y, w, h,
                                              FinestraFerriBalconi, &modulo);
    if (!modulo.Motivo.empty()) {
        const auto b = checkdata::LeggiRecordVerifiche<checkdata::TBalcone>(
            checkdata::NomeFileTmp(), checkdata::TFamigliaRecord::Balconi, &InputMovra);
        const int n = numero >= 1 && numero <= static_cast<int>(b.size()) ? b[static_cast<std::size_t>(numero - 1)].NumSchema : numero;
        return NotaSchema("Schema Bal" + std::to_string(n) + ": " + modulo.Motivo, X, Y);
    }
    if (out.Disegnato && !o.Bal_Soloferri)
        out.Larghezza = static_cast<float>(w), out.Altezza = static_cast<float>(h);
    return out;
}

void TCarpenteria::DisegnaArmatureBalconi()
{
    if (!CarpentOpz.Opz.Bal_Sch || NumBalArm == 0 || !MisuraEstremi())
        return;
    const auto& m = InputMovra;
    const int nT = m.Travi.numElementi(PianoCorrente), nW = m.Muri.numElementi(PianoCorrente);
    std::vector<int> elementi;
    if (CarpentOpz.Opz.Bal_Sch_Max)
        elementi.push_back(NumBalArm);
    else {
        for (int e = -nW; e <= nT; ++e)
            if (e != 0)
                elementi.push_back(e);
    }
    // The plan's extents before the schemes, and the cursor under it.
    const struct {
        float xmin, xmax, ymin;
    } EstremiPiano{static_cast<float>(Jqxmin), static_cast<float>(Jqxmax), static_cast<float>(Jqymin)};
    struct {
        float X, Y;
    } PosizioneSchemi{EstremiPiano.xmin, EstremiPiano.ymin - 100};
    // The scheme of one side's balcony at the cursor; the row wraps by the
    // height of its last scheme.
    auto SchemaBalconeLato = [&](int carico, int lato) {
        const int r = RecordBalcone(carico, lato);
        if (r < 1)
            return;
        const auto g = DisegnaSchemaBalcone(r, PosizioneSchemi.X, PosizioneSchemi.Y);
        if (g.Larghezza > 0) {
            PosizioneSchemi.X += g.Larghezza + 100;
            if (PosizioneSchemi.X > EstremiPiano.xmax) {
                PosizioneSchemi.X = EstremiPiano.xmin;
                PosizioneSchemi.Y -= g.Altezza + 100;
            }
        }
    };
    for (const int e : elementi) {
        int f1 = 0, f2 = 0;
        if (e < 0) {
            const auto w = m.Muri.getMuro(-e, PianoCorrente);
            f1 = w.Filo1, f2 = w.Filo2;
        } else {
            const auto t = m.Travi.getTrave(e, PianoCorrente);
            f1 = t.Filo1, f2 = t.Filo2;
        }
        const int carico = f1 > 0 && f2 > 0 ? m.Carichi.getNumCaricoFF(f1, f2, PianoCorrente) : 0;
        if (carico < 1 || SbalzoSuStrisciaContinua(carico))
            continue;
        for (const int lato : {2, 3})
            if (!PoligonoBalcone(e, lato).empty())
                SchemaBalconeLato(carico, lato);
    }
}

} // namespace drawings::carpenterie
