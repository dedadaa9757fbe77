#pragma once
// The chapters of the existing columns jacketed in reinforced concrete (the
// strengthening type of kind 15 on their section type, `Id_Cons` of the
// column record) in each limit-state block of an assessment: bending with
// axial force of the enlarged monolithic section (Circolare 2019
// C8.7.4.2.1) and shear.
namespace nubrel {
class TInputMovra;
}

namespace report {

// Set `s`: 0 SLV (DS), 8 SLC, 1 SLD Res. Records missing, older than the
// model or holding no jacketed column checked in the set give one line.
void StampaFlessionePilastriRingrossiCA(int s, const nubrel::TInputMovra& m);
void StampaTaglioPilastriRingrossiCA(int s, const nubrel::TInputMovra& m);

} // namespace report
