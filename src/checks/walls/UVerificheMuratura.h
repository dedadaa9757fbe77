#pragma once
// Checks of masonry piers and walls (in-plane and out-of-plane bending with
// axial force, slenderness, vertical loads with eccentricities, crushing,
// sliding shear, diagonal cracking, out-of-plane seismic action), the
// reinforcement design of reinforced-masonry walls and the outcome texts.
//
// Units are the caller's, consistent through a call (the out-of-plane seismic
// action takes cm, g = 980.6 cm/s² and a specific weight divided by
// 1,000,000). The axial force N is negative in compression.
#include <cstdint>
#include <string>

#include "platform/vantor/Strutture.h"

namespace checks {

// Reduction factor Φ(m = 6e/t, λ); NonCalcolabile when the table gives none.
void CoefficienteRiduzioneMuratura(double t, double e, double lambda, double& Phi, bool& NonCalcolabile);

void VerificaPressoflessioneMaschioMuratura(double k, double M, double N, double fd, double t, double l,
                                            double& Mu, double& Coeff, uint8_t& Esito);
void VerificaSnellezzaMuratura(bool Vincolo, double a, double t, double h, double& rho, double& lambda,
                               uint8_t& Esito);
void VerificaPressoflessioneCarichiVerticaliMuratura(int Metodo, double GammaPrimo, double fk, double GammaM,
                                                     double M1, double M2, double N, double lambda,
                                                     double d2, double d1, double& Phi1, double& Phi2,
                                                     double& Valore, double& Ammissibile, uint8_t& Esito);
void VerificaSchiacciamentoMuratura(double fd, double b, double M, double N, double lambda, double t, double l,
                                    double& Phi, double& Nr, double& Coeff, uint8_t& Esito);
void VerificaTaglioScorrimentoMuratura(double GammaM, double fvk0, double V, double N, double M, double l,
                                       double t, double& Frazione, double& Vr, double& Coeff, uint8_t& Esito);
// Diagonal cracking of a pier of length l, thickness t and height h
// (Circolare 2019 C8.7.1.3.1.1): ftd is the design value 1.5 tau0d.
double CoefficienteSnellezzaTaglioDiagonale(double h, double l);
void VerificaTaglioFessurazioneDiagonaleMuratura(double ftd, double V, double N, double t, double l, double h,
                                                 double& Vt, double& Coeff, uint8_t& Esito);
void MomentoResistenteFuoriPianoSezioneMuratura(double M, double N, double GammaM, double fk, double t, double l,
                                                double& Mu, double& Coeff, uint8_t& Esito);
void MomentoResistenteFuoriPianoMuratura(double M, double N, double GammaM, double fk, double y, double t,
                                         double l, double& Mu, double& Coeff, uint8_t& Esito);

// Schemes of the out-of-plane seismic action: Flag1 with N < 0 takes the axial
// force into the strip's period; Flag2 strip (set) or plate; Flag3 the
// moment coefficients; Incastri fixed ends.
struct TDatiFuoriPianoSismica {
    bool Flag1 = false, Flag2 = true, Flag3 = false;
    double N = 0.0, T1 = 0.0, H = 0.0, Z = 0.0, ag = 0.0, f = 1.0, Gamma = 0.0, Nu = 0.0, E = 0.0;
    double t = 0.0, hw = 0.0, l = 0.0;
};
void AzioneSismicaFuoriPianoMuratura(const TDatiFuoriPianoSismica& d, bool Incastri, double& M1, double& M2,
                                     double& Fa, double& Ta);
void VerificaFuoriPianoSismicaMuratura(const TDatiFuoriPianoSismica& d, bool IncastriPrima, double GammaM,
                                       double fk, uint8_t& Esito, double& Coeff, double& M1Incastri,
                                       double& M2Incastri, double& M2Appoggi, double& Mu, double& Fa,
                                       double& Ta);

// Reinforced-masonry bars.
void ArmaturaMinimaMuraturaArmata(int FiMin, int FiMax, int nb, double c, double t, double l, uint8_t& Esito,
                                  double& Passo, int& NumStrati, int& Diametro, double& PassoMax,
                                  double& AreaMax, double& AreaMin);
void ProgettaArmaturaTaglioMuraturaArmata(int& Fi, double& s, int& nb, int FiMax, int nbMax, int& NumStrati,
                                          double Amax, double fyd, double GammaM, double fk, double fvkLim,
                                          double fvk0, double V, double N, double c, double hw, double t,
                                          double l, uint8_t& Esito, double& Coeff, double& Vres, double& fvk);
void ProgettaArmaturaTaglioSoloAcciaioMuratura(int nbMax, int FiMax, int& Fi, uint8_t& Esito, double& Coeff,
                                               double& SigmaS, double& Tau, double& fvd, int& NumStrati, int& nb,
                                               double& Passo, double Amax, double e, double fyd, double GammaM,
                                               double fvkLim, double fvk0, double V, double N, double c,
                                               double t, double l, double hw);

// Outcome texts per rule set; a code without a text leaves the string.
void TestoEsitoMuratura3274(uint8_t Codice, std::string& Testo);
void TestoEsitoMuratura87(uint8_t Codice, std::string& Testo);
void TestoEsitoMuraturaNTC(uint8_t Codice, std::string& Testo);

} // namespace checks
