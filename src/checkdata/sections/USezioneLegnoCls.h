#pragma once
// The composite section of a floor with a layer connected on top by
// deformable connectors (timber joists under a concrete topping, an
// existing floor under a new one): its effective stiffness by the γ method
// and the share of the stress resultants each part takes. Both the floor
// strips of the check run and the floor module call it. Units: cm, daN.

namespace checkdata {

// The floor's rib module (rib bo x h under a topping s over the module
// bo + bi, cm) with a layer bl x tl (cm) connected on top by connectors of
// spacing `passo` (cm) and slip modulus K (daN/cm), over a span L (cm), by
// the γ method of a deformable connection (EN 1995-1-1 Annex B):
// γ = 1 / (1 + π² E (J∞ - J0) s / (a² K L²)), Ieff = J0 + γ (J∞ - J0), where
// J0 = ISol + n IRinf is the unconnected pair and J∞ the fully connected
// section (n = Erinf / Esol, the floor's units). CoeffScorr turns V into
// the connection's shear flow: (J∞ - J0) γ / (a Ieff). Without connection
// (K or passo not positive) γ is 0.
struct TSezioneCompostaSolaio {
    double a = 0, ISol = 0, IRinf = 0, n = 0, J0 = 0, Jinf = 0, gamma = 0, Ieff = 0;
    double Aeff = 0, Asol = 0, Arinf = 0, CoeffScorr = 0;
};
TSezioneCompostaSolaio CalcolaSezioneEfficaceLegnoCls(double L, double h, double s, double bi, double bo, double bl,
                                                      double tl, double Esol, double Erinf, double passo, double K);

// Stress resultants of a floor with a connected topping (deformable
// connection), split between the existing section and the topping: the
// moments by the second moments, the axial forces by the lever dg and the
// areas, the shear by the areas; the connector force CoeffScorr x s x V.
struct TQuoteSezioneComposta {
    double MSol = 0, MRinf = 0, NSol = 0, NRinf = 0, VSol = 0, VRinf = 0, Fconn = 0;
};
TQuoteSezioneComposta CalcolaTensioniSezioneLegnoCls(double M, double N, double V, double dg, double n, double ISol,
                                                     double IRinf, double I0, double Ieff, double Asol, double Arinf,
                                                     double Aeff, double CoeffScorr, double s);

} // namespace checkdata
