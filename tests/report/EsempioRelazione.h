#pragma once
// The fixture of the report tests: the example building in a folder of its
// own, the report context set on it and the default print combination.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"

class EsempioRelazione : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        cartella = std::filesystem::path(MOVRA_TEST_TMP) /
                   ("relazione-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::remove_all(cartella);
        std::filesystem::create_directories(cartella);
        nubrel::CreaEdificioEsempio(modello);
        report::ImpostaContestoRelazione(modello, nullptr, (cartella / "Archivio.mvq").string(), "esempio");
        report::ImpostazioniRelazione = {};
        report::ImpostazioniDefault(report::ImpostazioniRelazione);
        report::RipristinaAlberoParagrafi();
        report::StopRelazione = false;
        report::CombinazioniStampate.clear();
        report::StatoImmaginiParagrafi.fill(0);
    }
    void TearDown() override
    {
        report::InputMovraRel = nullptr;
        report::SefInputRel.reset();
        report::ElaboraMessaggiRelazione = nullptr;
        std::filesystem::remove_all(cartella);
    }
    std::filesystem::path cartella;
    nubrel::TInputMovra modello;
};
