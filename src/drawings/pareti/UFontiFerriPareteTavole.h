#pragma once
// The source of the wall bars the rebar schedules take, the same the wall
// sheets draw: for an older wall the wall bar generator on the outline and
// design of its record (the single-layer sheet), for a newer concrete wall
// the schedules of its drawing data (the layered sheet). So sheet, schedule
// and the steel bill made from the schedule count the same bars.
#include "checks/sections/UFerriParete.h"

namespace drawings::pareti {

struct TGraficizzPSCA;

// The layered sheet's outline and schedules as the rebar schedule takes
// them, each shape with its count, diameter and position number.
checks::TGrafFerriParete GrafFerriDaGraficizzazione(const TGraficizzPSCA& g);

class TFontiFerriPareteTavole : public checks::IFontiFerriParete {
public:
    void GeneraFerriParete(const nubrel::TInputMovra& modello, const checkdata::TParete& parete,
                           bool generaAncoraggi, checks::TFerriGeneratoreParete& ferri) override;
    // A wall the drawing data cannot lay out keeps its reason in
    // `MotivoNonDisegnabile` and no bars.
    void GraficizzazioneParete(const nubrel::TInputMovra& modello, const checkdata::TParete& parete,
                               bool distintaEstesa, checks::TGrafFerriParete& dati) override;
    // The model holds no rebar input of its own for walls.
    std::optional<int32_t> AcciaioFerriPropri(const nubrel::TInputMovra& modello,
                                              const checkdata::TParete& parete) override;
};

// Makes the schedules take the source above (registered with the wall
// phases).
void RegistraFontiDistintePareti();

} // namespace drawings::pareti
