/*
 * Registers the four developer views in the shared template library, each under a string spelled
 * like its class.
 */
#include "clubs/demo/register.h"

#include "clubs/demo/db_base_demo.h"
#include "clubs/demo/guild_demo.h"
#include "clubs/demo/im_demo.h"
#include "clubs/demo/my_guild_info.h"
#include "engine/templates/templates.h"

namespace ladle::clubs {

void RegisterClubDemos() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<DbBaseDemo>("DbBaseDemo");
  templates.Register<GuildDemo>("GuildDemo");
  templates.Register<IMDemo>("IMDemo");
  templates.Register<MyGuildInfo>("MyGuildInfo");
}

}  // namespace ladle::clubs
