#pragma once
// First yield of a reinforced-concrete section in uniaxial bending with
// axial force: the strain plane, in equilibrium with the given N, at which
// the most tensioned bar first reaches εyd = fy/Es or, where the concrete
// comes first, the compressed edge reaches εc2 (EN 1998-3 A.3.2.4, Circolare
// 2019 C8.7.2.3.2: the yield curvature of a section of any shape). Concrete
// by the parabola to εc2 with no tension, steel elastic then hardening to
// k·fy at εsu. Any polygon outline with cavities and any bar layout.
//
// Units: cm, daN, daN·cm, daN/cm²; strains pure numbers in, per mille out;
// N positive in compression. A positive moment compresses the fibres of
// negative y, as in the package's bending check.
#include "platform/quarnet/Ucalcoloslu2.h"

namespace quarnet {

// The yield plane of `sez` under NEd bending as MEd (only its sign is read;
// 0 is taken as negative, as the bending check does). Result: Campo 1 the
// whole section in tension (x < 0 above the compressed edge), 2 the bar
// yields with the neutral axis inside, 4 and 5 the concrete at εc2 with the
// steel still elastic and the neutral axis above or below the lowest bar,
// 6 the whole section in compression; x the neutral-axis depth from the
// compressed edge, d the depth of the lowest bar, EpsC the edge strain and
// EpsS the lowest bar's strain (‰, tension positive), NRd the axial force
// of the plane and MRd its moment about the centroid (the yield moment My).
// Esito: the outcome codes of the section engine; EsitoSezioneEquilibrioNonTrovato
// when NEd lies outside the axial forces the yield planes reach (from all
// bars yielded in tension to the whole section at εc2), Campo then 0.
void VS_FCR_Fiy(double NEd, double MEd, double eps_c2, double eps_cu, double Es, double eps_su, double fc,
                double fy, double k, const TSezioneNew& sez, TRisultatoFlessione& r);

} // namespace quarnet
