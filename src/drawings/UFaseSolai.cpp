#include "drawings/UFaseSolai.h"

#include "checkdata/UGestioneDatiLayer.h"
#include "checks/floors/UVerificaSolai.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/solai/UDettaglioSolaio.h"
#include "platform/nubrel/Inputmovra.h"

namespace drawings {

namespace {

std::string NomeCls(const nubrel::TInputMovra& m, int n)
{
    try {
        return n > 0 ? m.EditorMateriali.Cls(n).Nome : std::string{};
    } catch (const std::exception&) {
        return {};
    }
}
std::string NomeAcciaio(const nubrel::TInputMovra& m, int n)
{
    try {
        return n > 0 ? m.EditorMateriali.AcciaioArm(n).Nome : std::string{};
    } catch (const std::exception&) {
        return {};
    }
}

void DisegnaSolai(TRichiestaDisegno& r)
{
    if (!r.Disegno || !r.Modello) return;
    auto& dis = *r.Disegno;
    const auto& c = dis.DXFInputGr1();
    for (const auto l : {checkdata::GDL_LIV_SEZIONI, checkdata::GDL_LIV_TABELLA, checkdata::GDL_LIV_TESTI,
                         checkdata::GDL_LIV_QUOTE, checkdata::GDL_liv_Sol_Consol})
        AggiungiLivelloDatiDxf(c, checkdata::DatiLivelloDisegno(l));
    DisegnaDettagliSolai(c, *r.Modello, r.Chiave);
    dis.Rigenera_e_Zooma(true);
}

const bool gRegistrataSolai = (RegistraFaseSolai(), true);

} // namespace

int DisegnaDettagliSolai(const TControlloDxf& c, const nubrel::TInputMovra& m, int chiave)
{
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    solai::TPrimitiveSolai d(c.Gr(), c.Vd());
    solai::TLivelliDettaglioSolaio liv;
    liv.Sezione = checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_SEZIONI);
    liv.Quote = liv.Sezione;
    liv.Tabella = liv.Dettaglio = checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_TABELLA);
    liv.Testi = checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_TESTI);
    liv.Consolidamento = checkdata::NomeLivelloDisegno(checkdata::GDL_liv_Sol_Consol);
    float x = 0;
    int n = 0;
    for (std::size_t k = 0; k < tipi.size(); ++k) {
        const auto& t = tipi[k];
        const bool scelto = chiave > 0 ? static_cast<int>(k) + 1 == chiave : t.Usato != 0;
        if (!scelto || !solai::SolaioConNervature(t.Solaio.Tipo)) continue;
        solai::TInputDettaglioSolaio in;
        in.X = x;
        in.Y = 0;
        in.Scala = 2;
        in.NumeroTipo = static_cast<int>(k) + 1;
        in.ConMateriali = true;
        in.Cls = NomeCls(m, t.Solaio.NumMatCls);
        in.Acciaio = NomeAcciaio(m, t.Solaio.NumMatAcc);
        // The floor's strengthening as its checks took it.
        const auto rinforzo = checks::RinforzoSolaioModello(m, t);
        const auto e = solai::DisegnaDettaglioConsolidamentoSolaio(d, {}, t, rinforzo, in, liv);
        x += e.Larghezza + 10;
        ++n;
    }
    return n;
}

void RegistraFaseSolai() { RegistraRoutineFase(Fase_Solai, DisegnaSolai); }

} // namespace drawings
