#pragma once
// The ultimate bending check of a rectangular concrete section with two bar
// layers and no axial force. N, mm, N/mm².

namespace quarnet {

// B x H with `AsSup` at `ySup` below the top face and `AsInf` at `yInf`
// above the bottom face (the layers' axes); MEd > 0 compresses the top.
// Rectangular block 0.8 x at fcd, concrete crushing at 3.5 per mille, bars
// elastic-perfectly plastic (Es 200 000). Gives the resisting moment with
// the sign of MEd (N mm; 0 when the section cannot carry it) and the
// safety factor MRd / MEd (1000 for no moment).
void VerSez_SL_SerA12(double fcd, double fyd, double B, double H, double AsSup, double ySup, double AsInf,
                      double yInf, double MEd, double& MRd, double& fs);

} // namespace quarnet
