/*
 * Goes through the texts on show and lists those that do not fit or still hold an opening brace.
 */
#include "Support/Screens.h"

#include "Engine/Interface/Text.h"
#include "Engine/Scene/Object.h"

namespace Support {

std::vector<std::string> UnfitTexts() {
    std::vector<std::string> unfit;
    for (const Engine::Text* text : Engine::Text::AllShown()) {
        // The brace alone decides, so a text that shows one on purpose is listed too.
        if (!text->Fits() || text->Value().find('{') != std::string::npos) {
            unfit.push_back(text->Owner().Path() + ": " + text->Value());
        }
    }
    return unfit;
}

} // namespace Support
