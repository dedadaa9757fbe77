#pragma once
// The thermal action of the general report: the uniform component ΔTu of
// the temperature of a building's elements (NTC 2018 §3.5: the mean of
// the exterior and interior temperatures less the initial one, with the
// exterior temperature of the code's indicative values or given by hand)
// and the section "Azioni termiche negli edifici." that reports it.
#include <cstdint>

namespace ovrum {

struct TTemperatura;
struct TContestoStampa;

// Seasons 1 summer, 2 winter; surface classes 1 reflecting, 2 light,
// 3 dark; orientation 1 North-East, 2 South-West or horizontal; depth 1
// less, 2 more than one metre. The air temperature is not used. Single
// precision throughout.
void CalcolaDeltaTUniforme(uint8_t stagione, uint8_t fattAssorb, uint8_t esposizione, float tempIni, float tempInt,
                           float tempEst, float tempAria, float tempMax, float tempMin, uint8_t prof,
                           bool valoriDefault, bool interrato, float& deltaTu);
float DeltaTUniforme(const TTemperatura& t);
// The interior and exterior temperatures ΔTu is worked with: with the
// code's indicative values the interior one is 25 °C in summer and 20 °C
// in winter whatever the record stores, so the section prints these.
struct TTemperatureDeltaTu {
    float interna = 0, esterna = 0;
};
TTemperatureDeltaTu TemperatureDeltaTUniforme(const TTemperatura& t);
// The summer solar term added to Tmax (°C), 0 for other codes.
float TermineSolare(uint8_t fattAssorb, uint8_t esposizione);

// The section, from the record's thermal data.
void StampaAzioniTermiche(const TContestoStampa& c);

} // namespace ovrum
