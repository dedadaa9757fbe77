#include "modules/pendrel/ui/Fpdl_Modulo.h"

#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_Verifiche.h"
#include "modules/pendrel/ui/Fpdl_VerificheSecco.h"

namespace pendrel {

void TModuloPendrelFinestre::EseguiVerifica(checkdata::Tpdl_class& m, corlin::TPreparaDatiInviluppo* inv1,
                                            corlin::TPreparaDatiInviluppo* inv2,
                                            quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    modello_ = nullptr;
    TModuloPendrel::EseguiVerifica(m, inv1, inv2, out);
    modello_ = &m;
    inv1_ = inv1;
    inv2_ = inv2;
    out_ = &out;
}

int TModuloPendrelFinestre::Showmodal(const std::string& titolo)
{
    const auto* m = dynamic_cast<const Tpdl_class*>(modello_);
    if (m == nullptr || out_ == nullptr)
        return 1;
    TFpdl_Verifiche w;
    w.AbilitaDisegnoERelazione(false);
    w.setWindowTitle(QString::fromStdString(titolo));
    const int r = w.Showmodal(*m, inv1_, inv2_, *out_, false);
    modello_ = nullptr;
    return r;
}

bool TModuloPendrelFinestre::Verifica_PDLSecco(const std::filesystem::path& fileLavoro, checkdata::Tpdl_class& m,
                                               checkdata::TSolaioMemorizzato& dati, bool visualizza,
                                               corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calcolo)
{
    const bool ok = TModuloPendrel::Verifica_PDLSecco(fileLavoro, m, dati, visualizza, inv, calcolo);
    if (visualizza)
        if (const auto* p = dynamic_cast<const Tpdl_class*>(&m)) {
            TFpdl_VerificheSecco w;
            std::vector<quarnet::Tbrask_RisVerAstaSteel> acciaio;
            std::vector<quarnet::Tbrask_RisVerAstaWood> legno;
            w.Verifica_PDLSecco(*p, inv, true, acciaio, legno);
        }
    return ok;
}

} // namespace pendrel
