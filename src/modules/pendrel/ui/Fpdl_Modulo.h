#pragma once
// The floor module with its windows, for a caller of the check road that
// shows what it checks (visualizza): after the checks of a cast or
// strengthened floor the check-results window ("Verifica - " and the
// strip's or balcony's name), its drawing and report buttons disabled (the
// building's own sheets and report hold the floor), the caller's output
// replaced by the window's on "Salva e chiudi"; for a dry floor the dry-floor
// check window. The run without windows is the engine's TModuloPendrel.
#include "modules/pendrel/pdl_Modulo.h"

namespace pendrel {

class TModuloPendrelFinestre : public TModuloPendrel {
public:
    void EseguiVerifica(checkdata::Tpdl_class& m, corlin::TPreparaDatiInviluppo* inv1,
                        corlin::TPreparaDatiInviluppo* inv2, quarnet::Tpdl_Dati_Output_ProgTCont& out) override;
    // 1 "Salva e chiudi", 2 closed otherwise; 1 without a check to show.
    int Showmodal(const std::string& titolo) override;
    bool Verifica_PDLSecco(const std::filesystem::path& fileLavoro, checkdata::Tpdl_class& m,
                           checkdata::TSolaioMemorizzato& dati, bool visualizza, corlin::TPreparaDatiInviluppo& inv,
                           corlin::TDatiCalcoloSEF& calcolo) override;

private:
    // The last checked floor, valid until the road's next call.
    checkdata::Tpdl_class* modello_ = nullptr;
    corlin::TPreparaDatiInviluppo* inv1_ = nullptr;
    corlin::TPreparaDatiInviluppo* inv2_ = nullptr;
    quarnet::Tpdl_Dati_Output_ProgTCont* out_ = nullptr;
};

} // namespace pendrel
