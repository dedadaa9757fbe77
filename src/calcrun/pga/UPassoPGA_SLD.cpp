#include "calcrun/pga/UPassoPGA_SLD.h"

#include "platform/vantor/Errori.h"

namespace calcrun {

TConteggioRotazioniSLDPGA VerificheRotazioneSLDElementi(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                                        int codice, double lamda, bool saltaTrovati,
                                                        corlin::TPGA_UscitaElementi* uscita)
{
    if (codice != SpostamentiPGA_SLD && codice != SpostamentiPGA_SLO)
        throw vantor::ERangeError("stato limite della verifica di rotazione " + std::to_string(codice));
    TConteggioRotazioniSLDPGA r;
    r.MembriFalliti = VerificaRotazioniSLDPGA(m, lin, codice, lamda, saltaTrovati, uscita);
    r.Pareti = VerificaRotazioniSLDParetiPGA(m, lin, codice, lamda, saltaTrovati, uscita);
    r.Errori = r.MembriFalliti + r.Pareti.Errori;
    return r;
}

} // namespace calcrun
