/*
 * Saves and loads plugin states as raw bytes: four floats, then a tail that carries the host's
 * bypass. The fixture wraps bytes in the XML that setStateInformation expects and unwraps what
 * getStateInformation returns, so the tests can cut, lengthen and damage them. A state unlike the
 * tested one is loaded first, so that what stays and what changes can be told apart.
 */
#include "host/HostedPlugin.h"
#include "tests/support/Audio.h"

#include <gtest/gtest.h>

namespace vesk::test
{
namespace
{
using namespace std::string_literals;

std::string bytesOf (const Settings& settings)
{
    return { reinterpret_cast<const char*> (settings.values().data()), sizeof (settings.values()) };
}

/** What the wrapper saves behind the four values. */
std::string tail (bool isHostBypassed)
{
    // The s suffix keeps the zero bytes, at which a plain C string would end. The two tails differ
    // in one byte, 2 with the bypass on and 3 with it off.
    return "\0\0\0\0\0\0\0\0JUCEPrivateData\0\1\1Bypass\0\1\1"s + (isHostBypassed ? '\2' : '\3')
           + "\0\35\0\0\0\0\0\0\0JUCEPrivateData"s;
}

/** Passes the component's own bytes through the XML in which JUCE's hosting keeps them. */
struct SavedState : testing::Test
{
    void load (const std::string& bytes)
    {
        juce::XmlElement xml ("VST3PluginState");
        xml.createNewChildElement ("IComponent")
            ->addTextElement (juce::MemoryBlock (bytes.data(), bytes.size()).toBase64Encoding());

        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (xml, block);
        plugin->setStateInformation (block.getData(), static_cast<int> (block.getSize()));
    }

    std::string saved()
    {
        juce::MemoryBlock block, bytes;
        plugin->getStateInformation (block);

        const auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), static_cast<int> (block.getSize()));
        bytes.fromBase64Encoding (xml->getChildElementAllSubText ("IComponent", {}));
        return { bytes.begin(), bytes.end() };
    }

    const std::unique_ptr<juce::AudioPluginInstance> plugin = host::loadPlugin();
    // The first state differs from the second and from the defaults in each value, so a value that
    // was kept shows.
    const std::string before = bytesOf ({ 0.9f, 0.9f, 0.9f, 0.9f }), stored = bytesOf ({ 0.2f, 0.3f, 0.4f, 0.7f });
};
} // namespace

TEST_F (SavedState, TheWrappersOwnTailCarriesTheHostsBypassBehindAStateOfAnyLength)
{
    EXPECT_EQ (saved(), bytesOf ({}) + tail (false));

    // Extra bytes are ignored. 12 bytes hold three floats, so the fourth value falls back to its
    // default of 0.5. Without bytes the earlier values stay.
    const std::pair<std::string, std::string> cases[] = {
        { stored, stored },
        { stored + "more", stored },
        { stored.substr (0, 12), bytesOf ({ 0.2f, 0.3f, 0.4f, 0.5f }) },
        { "", before },
    };

    for (const auto isHostBypassed : { false, true })
        for (const auto& [values, expected] : cases)
        {
            load (before + tail (! isHostBypassed));
            load (values + tail (isHostBypassed));
            EXPECT_EQ (saved(), expected + tail (isHostBypassed)) << values.size() << " bytes";
        }
}

TEST_F (SavedState, BehindADamagedTailTheValuesLoadAndTheHostsBypassStays)
{
    for (const auto isHostBypassed : { false, true })
    {
        // The damaged tails say the opposite of the current bypass, so one that was still believed
        // would flip it.
        const auto intact = tail (! isHostBypassed);
        std::vector<std::string> damaged { intact + '\0' };

        for (size_t offset = 0; offset < intact.size(); ++offset)
        {
            damaged.push_back (intact.substr (0, offset));
            damaged.push_back (intact.substr (offset + 1));

            // Neither 2 nor 3 is among these bytes, so no replacement gives the other valid tail.
            for (const auto byte : { '\0', '\1', '\x7f', '\xff' })
                if (byte != intact[offset])
                    damaged.push_back (std::string (intact).replace (offset, 1, 1, byte));
        }

        for (const auto& rest : damaged)
        {
            load (before + tail (isHostBypassed));
            load (stored + rest);
            ASSERT_EQ (saved(), stored + tail (isHostBypassed)) << testing::PrintToString (rest);
        }
    }
}

} // namespace vesk::test
