#include "drawings/UFaseSolai.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVerificaSolai.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/solai/UDettaglioSolaio.h"
#include "drawings/solai/UDxfStc.h"
#include "drawings/solai/UStrisciaSolaio.h"
#include "modules/pendrel/Pdl_DisegnoSolaio.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"

namespace drawings {

namespace {

std::string NomeClsSolai(const nubrel::TInputMovra& m, int n)
{
    try {
        return n > 0 ? m.EditorMateriali.Cls(n).Nome : std::string{};
    } catch (const std::exception&) {
        return {};
    }
}
std::string NomeAcciaioSolai(const nubrel::TInputMovra& m, int n)
{
    try {
        return n > 0 ? m.EditorMateriali.AcciaioArm(n).Nome : std::string{};
    } catch (const std::exception&) {
        return {};
    }
}

// The layers of the detail box and of the strip scheme, from the table.
solai::TLivelliDettaglioSolaio LivelliDettaglioFase()
{
    using namespace checkdata;
    solai::TLivelliDettaglioSolaio liv;
    liv.Sezione = NomeLivelloDisegno(GDL_LIV_SEZIONI);
    liv.Quote = liv.Sezione;
    liv.Tabella = liv.Dettaglio = NomeLivelloDisegno(GDL_LIV_TABELLA);
    liv.Testi = NomeLivelloDisegno(GDL_LIV_TESTI);
    liv.Consolidamento = NomeLivelloDisegno(GDL_liv_Sol_Consol);
    return liv;
}
solai::TLivelliSchemaSolaio LivelliSchemaFase()
{
    using namespace checkdata;
    solai::TLivelliSchemaSolaio l;
    l.LivTravetti = NomeLivelloDisegno(GDL_liv_Trv);
    l.LivTitoli = NomeLivelloDisegno(GDL_LIV_TITOLI);
    l.LivTabella = NomeLivelloDisegno(GDL_LIV_TABELLA);
    l.LivTesti = NomeLivelloDisegno(GDL_LIV_TESTI);
    l.LivAssi = NomeLivelloDisegno(GDL_LIV_ASSI);
    l.LivQuote = NomeLivelloDisegno(GDL_LIV_QUOTE);
    l.LivQuoteFerri = NomeLivelloDisegno(GDL_LIV_FERRIQ);
    l.LivFerriEsp = NomeLivelloDisegno(GDL_liv_Sol_Fer_Esp);
    l.LivContorni = NomeLivelloDisegno(GDL_LIV_CONTORNI);
    l.LivFerriImp = NomeLivelloDisegno(GDL_liv_Sol_Fer_Imp);
    l.LivConsolidamento = NomeLivelloDisegno(GDL_liv_Sol_Consol);
    return l;
}

// The detail box of floor type k (0-based) at (x, 0), for a drawing printed
// at 1:scalaFoglio; false for a kind without ribs (nothing drawn).
bool DettaglioTipoSolaio(solai::TPrimitiveSolai& d, const nubrel::TInputMovra& m, std::size_t k, float x,
                         float& larghezza, int scalaFoglio)
{
    const auto& t = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio[k];
    if (!solai::SolaioConNervature(t.Solaio.Tipo)) return false;
    solai::TInputDettaglioSolaio in;
    in.X = x;
    in.Y = 0;
    in.Scala = kIngrandimentoDettaglioSolaio;
    in.ScalaStampa = std::max(1, scalaFoglio) / static_cast<double>(kIngrandimentoDettaglioSolaio);
    in.NumeroTipo = static_cast<int>(k) + 1;
    in.ConMateriali = true;
    in.Cls = NomeClsSolai(m, t.Solaio.NumMatCls);
    in.Acciaio = NomeAcciaioSolai(m, t.Solaio.NumMatAcc);
    // The floor's strengthening as its checks took it.
    const auto rinforzo = checks::RinforzoSolaioModello(m, t);
    larghezza = solai::DisegnaDettaglioConsolidamentoSolaio(d, {}, t, rinforzo, in, LivelliDettaglioFase()).Larghezza;
    return true;
}

void DisegnaSolai(TRichiestaDisegno& r)
{
    if (!r.Disegno || !r.Modello) return;
    auto& dis = *r.Disegno;
    const auto& c = dis.DXFInputGr1();
    using namespace checkdata;
    for (const auto l : {GDL_LIV_SEZIONI, GDL_LIV_TABELLA, GDL_LIV_TESTI, GDL_LIV_QUOTE, GDL_liv_Sol_Consol,
                         GDL_liv_Trv, GDL_LIV_TITOLI, GDL_LIV_ASSI, GDL_LIV_FERRIQ, GDL_liv_Sol_Fer_Esp,
                         GDL_LIV_CONTORNI, GDL_liv_Sol_Fer_Imp})
        AggiungiLivelloDatiDxf(c, DatiLivelloDisegno(l));
    auto& ctx = dis.Contesto();
    const int scala = ctx.Pref && ctx.Pref->ScalaReale ? 1 : r.Scala;
    // The section beside the strip prints at its own scale: the sheet says so.
    if (DisegnaStrisciaSolai(c, *r.Modello, r.Base, r.Chiave, scala).Dettagli > 0)
        ctx.IngrandimentiDettagli.push_back(kIngrandimentoDettaglioSolaio);
    dis.Rigenera_e_Zooma(true);
}

// The floor module's own sheet of a strip of its kinds whose check passed,
// from the floor it stored (a cast floor's with its bars, a timber or
// composite floor's with its members and connectors): framed with the
// strip's name over it, one block at a tenth of its millimetres with its
// top left at (0, 0); its width (cm) in `larghezza`. False, nothing drawn,
// for any other strip, a dry floor stored as a cast one or a type the
// module draws no sheet of: the strip's scheme with its note then (a dry
// floor of timber joists has no check entries of the slab calculator: the
// phase stopped on it).
bool FoglioModuloStriscia(const TControlloDxf& c, const checkdata::TSolaiTraveContinua& tr, float& larghezza)
{
    larghezza = 0;
    if (!checks::TipoSolaioDelModulo(tr.TipoSolaio) || tr.IndStream < 0 || tr.EsitoVerifica != checkdata::EV_OK)
        return false;
    const std::string liv = NomeLivelloDisegno(checkdata::GDL_liv_Trv);
    kestra::TDXFReaderD_vd foglio;
    float W = 0, H = 0;
    if (FoglioSolaioModulo(tr, "Schema STC" + std::to_string(tr.NumSchema), liv, foglio, W, H) !=
        TFoglioSolaioModulo::Disegnato)
        return false;
    const std::string nome = "Sol_Pdl_" + std::to_string(std::abs(tr.NumSchema));
    if (c.Gr()) {
        foglio.CopiaInBlocco(*c.Gr(), nome);
        c.Gr()->AddBlocco(nome, 0, 0, 0.1f, 0.1f, 0.0f, liv);
    } else {
        foglio.CopiaInBlocco(*c.Vd(), nome);
        c.Vd()->AddBlocco(nome, 0, 0, 0.1f, 0.1f, 0.0f, liv);
    }
    larghezza = W / 10;
    return true;
}

// A strip record made ready for its scheme: its supports and bars, its
// floor type, strengthening and thickness values, as sheet and schedule
// both take them.
struct TStrisciaPronta {
    const nubrel::TTipoSolaio& Tipo;
    std::vector<checkdata::TVerificaCampataSolaio> Voci;
    solai::TStrisciaSolaio Striscia;
    nubrel::TRinforzoSolaioDati Rinforzo;
    solai::TDimensioniTravettoSolaio Dimensioni;
    TStrisciaPronta(const nubrel::TInputMovra& m, const checkdata::TSolaiTraveContinua& tr)
        : Tipo(m.DatiGenModello.getTipoSolaio(tr.NumMaterSolaio)), Voci(solai::VociVerificaStriscia(tr)),
          Striscia(solai::GeneraTelaio(m, tr)), Rinforzo(checks::RinforzoSolaioModello(m, Tipo))
    {
        solai::AssegnaFerriTravettiSolaio(Striscia, Tipo.Solaio.Tipo, Voci);
        // The bar cover of the strip's first check entry.
        Dimensioni = solai::DimensioniTravettoSolaio(Tipo, Voci.size() > 1 ? Voci[1].Cop_Da_Dan : 0.0f);
    }
};

// The schedule's kind of a bar of the scheme's group.
uint8_t TipoFerroGruppoSolaio(int gruppo)
{
    using namespace checkdata;
    switch (gruppo) {
    case solai::DirSup: return TF_DirittoSup;
    case solai::DirInf: return TF_DirittoInf;
    case solai::Sagomati: return TF_Sagomato;
    case solai::MonSupSX:
    case solai::AncSupSX: return TF_MonconeSupSx;
    case solai::MonSupDX:
    case solai::AncSupDX: return TF_MonconeSupDx;
    case solai::MonInfSX:
    case solai::AncInfSX: return TF_MonconeInfSx;
    default: return TF_MonconeInfDx;
    }
}

} // namespace

std::vector<checks::TFerroSolaioDistinta> FerriSolaiDistinta(const nubrel::TInputMovra& m)
{
    std::vector<checks::TFerroSolaioDistinta> out;
    const auto base = checkdata::NomeFileTmp();
    const auto rec = checkdata::LeggiRecordVerifiche<checkdata::TSolaiTraveContinua>(base, checkdata::TFamigliaRecord::Solai, &m);
    for (const auto& tr : rec) {
        // A strip of the floor module draws the floor it stored, whose bars
        // are not laid here (as the module's balconies): it is left out.
        if (checks::TipoSolaioDelModulo(tr.TipoSolaio))
            continue;
        const TStrisciaPronta p(m, tr);
        const auto ferri = solai::FerriSchemaSolaio(p.Striscia, p.Tipo, p.Rinforzo, p.Dimensioni);
        if (ferri.empty())
            continue;
        const auto nervature = solai::NervatureCampateSolaio(m, tr);
        for (const auto& f : ferri) {
            const auto c = static_cast<std::size_t>(f.Campata);
            const int n = c < nervature.size() ? nervature[c] : 0;
            if (n <= 0 || f.Numero <= 0 || f.Vert.size() < 2)
                continue;
            if (f.Vert.size() > static_cast<std::size_t>(checkdata::TFerroTravata::MaxVertici))
                throw vantor::EMovra("Striscia di solaio " + std::to_string(tr.NumSchema) +
                                     ": un ferro ha troppi vertici per la distinta.");
            checks::TFerroSolaioDistinta b;
            b.Piano = tr.Piano;
            b.Acciaio = p.Tipo.Solaio.NumMatAcc;
            b.Ferro.Num = f.Numero * n;
            b.Ferro.fi = static_cast<uint8_t>(f.Diametro);
            b.Ferro.Nv = static_cast<uint8_t>(f.Vert.size());
            b.Ferro.TipoFerro = TipoFerroGruppoSolaio(f.Gruppo);
            for (std::size_t k = 0; k < f.Vert.size(); ++k)
                b.Ferro.Vertici[k + 1] = {f.Vert[k].X * 10.0f, f.Vert[k].Y * 10.0f};
            out.push_back(b);
        }
    }
    return out;
}

int DisegnaDettagliSolai(const TControlloDxf& c, const nubrel::TInputMovra& m, int chiave, float x0, int scalaFoglio)
{
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    solai::TPrimitiveSolai d(c.Gr(), c.Vd());
    float x = x0;
    int n = 0;
    for (std::size_t k = 0; k < tipi.size(); ++k) {
        const bool scelto = chiave > 0 ? static_cast<int>(k) + 1 == chiave : tipi[k].Usato != 0;
        float w = 0;
        if (!scelto || !DettaglioTipoSolaio(d, m, k, x, w, scalaFoglio)) continue;
        x += w + 10;
        ++n;
    }
    return n;
}

TFoglioSolaioModulo FoglioSolaioModulo(const checkdata::TSolaiTraveContinua& tr, const std::string& sigla,
                                       const std::string& livello, kestra::TDXFReaderD_vd& foglio, float& W, float& H)
{
    W = H = 0;
    pendrel::Tpdl_class modello(false);
    checkdata::TSolaioMemorizzato dati;
    tr.get_Risultati_Pendrel(modello, dati);
    if (modello.NumNodi() < 2)
        return TFoglioSolaioModulo::SenzaNodi;
    const int tipo = modello.solaio().TipoSolaioGrufo();
    // The cast floors (module types 1 to 4) with the bars of their check;
    // the timber, composite and dry floors (5 to 9, 11, 12) with their
    // section, joists or profiles, planking and connectors. A floor the
    // building calls dry but the module stored as cast, or a type the
    // module draws no sheet of, keeps the note.
    const bool gettato = tipo >= 1 && tipo <= 4;
    const bool composto = (tipo >= 5 && tipo <= 9) || tipo == 11 || tipo == 12;
    if ((gettato && tr.SolaioASecco()) || (!gettato && !composto))
        return TFoglioSolaioModulo::ASeccoOComposto;
    kestra::TDXFReaderD_vd appoggio;
    float w = 0, h = 0;
    if (gettato)
        pendrel::DisegnaDxfSolaioCA(foglio, modello, dati.Output, {200, -400}, w, h, "", 1, &appoggio);
    else
        pendrel::DisegnaDxfSolaioComposto(foglio, modello, {200, -400}, w, h, "", 1, &appoggio);
    if (!(w > 0))
        return TFoglioSolaioModulo::Vuoto;
    W = w + 400, H = std::abs(h) + 600;
    foglio.AddBox(0, 0, W, -H, livello);
    foglio.AddTesto(2, -100, sigla, "LC", 150, 0, livello);
    foglio.AddLinea(0, -200, W, -200, livello);
    return TFoglioSolaioModulo::Disegnato;
}

TEsitoStrisciaSolai DisegnaStrisciaSolai(const TControlloDxf& c, const nubrel::TInputMovra& m,
                                         const std::filesystem::path& base, int chiave, int scalaFoglio)
{
    const auto file = std::filesystem::path(base.string() + ".SolaiTC");
    const auto rec = checkdata::LeggiRecordVerifiche<checkdata::TSolaiTraveContinua>(base, checkdata::TFamigliaRecord::Solai, &m);
    if (chiave < 1 || chiave > static_cast<int>(rec.size()))
        throw vantor::EMovra("La striscia di solaio " + std::to_string(chiave) + " non è nel file \"" +
                             file.filename().string() + "\".");
    const auto& tr = rec[static_cast<std::size_t>(chiave - 1)];
    // The check entries are read from the result blob beside the records.
    if (checkdata::NomeFileTmp() != base) checkdata::ImpostaNomeFileTmp(base);
    TEsitoStrisciaSolai out;
    out.NumSchema = tr.NumSchema;
    out.Piano = tr.Piano;
    out.TipoSolaio = tr.NumMaterSolaio;
    const auto dettaglio = [&](float xd) {
        solai::TPrimitiveSolai d(c.Gr(), c.Vd());
        float w = 0;
        return DettaglioTipoSolaio(d, m, static_cast<std::size_t>(tr.NumMaterSolaio - 1), xd, w, scalaFoglio) ? 1
                                                                                                          : 0;
    };
    // A strip of the floor module: the module's own sheet of it, never the
    // slab calculator's scheme read from the module's floor. That sheet
    // draws the module's floor with its own section and type title: no
    // detail box of the building's floor type stands beside it (the box is
    // for the floors the module does not draw, and would show another
    // floor's section where the type's data no longer match the stored
    // floor).
    if (c.Presente()) {
        float wm = 0;
        if (FoglioModuloStriscia(c, tr, wm)) {
            out.Schema = true;
            out.LarghezzaSchema = wm;
            out.Dettagli = 0;
            return out;
        }
    }
    const TStrisciaPronta p(m, tr);
    solai::TInputSchemaSolaio in;
    in.Piano = tr.Piano;
    in.NumSchema = tr.NumSchema;
    in.NumMaterSolaio = tr.NumMaterSolaio;
    in.MostraImpalcato = true;
    in.Dimensioni = p.Dimensioni;
    solai::TPrimitiveSolai d(c.Gr(), c.Vd());
    const auto e = solai::DisegnaSolaiDxf(d, p.Striscia, in, p.Tipo, p.Rinforzo, p.Voci, LivelliSchemaFase());
    out.Schema = e.Disegnato;
    out.LarghezzaSchema = e.Disegnato ? e.LarghezzaSchema : 0.0f;
    out.Dettagli = dettaglio(out.Schema ? out.LarghezzaSchema + 20 : 0.0f);
    return out;
}

std::string DidascaliaStrisciaSolai(int k, int piano, int numSchema)
{
    return std::to_string(k) + ") Imp." + std::to_string(piano) + " STC" + std::to_string(numSchema);
}

void RegistraFaseSolai()
{
    RegistraRoutineFase(Fase_Solai, DisegnaSolai);
    // The schedules take the bars these sheets draw.
    checks::RegistraFerriSolaiDistinte(FerriSolaiDistinta);
}

} // namespace drawings
