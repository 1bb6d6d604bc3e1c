/*
 * Turns records into stored text and back, encrypted for the local files and plain for the cloud.
 * Both kinds of text end up in ReadPlain, which also sees to first-version saves.
 */
#include "Game/Core/Saving/SaveLoadDataConvertor.h"

#include "Engine/Storage/Json.h"
#include "Game/Core/Saving/AesEncryption.h"
#include "Game/Core/Saving/First/ConvertData_First.h"
#include "Game/Core/Saving/StartingSavedData.h"

namespace Game::Core::Saving::SaveLoadDataConvertor {

namespace {

std::optional<Data::GameInfoStateData> ReadPlain(std::string_view json) {
    try {
        auto record = Engine::FromJson<Data::GameInfoStateData>(json);
        // The version is known only once the text has been read as today's record. An old save is
        // therefore parsed twice, the second time in its own shape.
        if (First::ConvertData_First::CanConvert(record.SystemInfo.BundleVersionCode)) {
            record = First::ConvertData_First::GetConvertedData(json);
        }
        return record;
    } catch (const Engine::Error&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<Data::GameInfoStateData> TryGetData(std::string_view data, bool isEncrypted) {
    if (data.empty()) {
        return std::nullopt;
    }
    if (!isEncrypted) {
        return ReadPlain(data);
    }
    // This is outside the try in ReadPlain, so an unusable cipher setting reaches the caller as an
    // error and does not pass for a damaged save.
    const std::optional<std::string> json = AesEncryption::Decrypt(data);
    return json ? ReadPlain(*json) : std::nullopt;
}

Data::GameInfoStateData GetData(std::string_view data, bool isEncrypted) {
    auto record = TryGetData(data, isEncrypted);
    return record ? std::move(*record) : StartingSavedData::GetData();
}

std::string GetText(const Data::GameInfoStateData& record, bool isEncrypted) {
    const std::string json = Engine::ToJson(record);
    return isEncrypted ? AesEncryption::Encrypt(json) : json;
}

} // namespace Game::Core::Saving::SaveLoadDataConvertor
